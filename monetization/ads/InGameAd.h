#pragma once
// The in-game interstitial opportunity: a per-scene timer that allows one interstitial per
// InterstitialDelay seconds of scaled time, counted from the scene's first frame and again from
// each offer. The dress stations read CanShow after a paid dress change that leaves a ticket and
// then call ShowInterstitial (when the remote "InGameAd" switch is on).
//
// The offer itself is the scene's business (in a round: the HUD's ad-loading panel, which asks
// the facade for the "GamePlay_InGameAd" interstitial); the scene's builder hands it over as
// openAdPanel, so this layer does not reach up into the game.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>

class InGameAd : public engine::Component {
public:
    static constexpr float defaultInterstitialDelay = 30.0f;

    // An in-game interstitial may be offered now. Shared by the whole process; every InGameAd
    // clears it at its first frame and when it is disabled.
    static inline bool CanShow = false;
    // The component of the running scene (the latest to start).
    static inline engine::Handle<InGameAd> current;

    float InterstitialDelay = defaultInterstitialDelay;
    float timer = 0.0f; // scaled seconds since the scene's first frame or the last offer
    std::function<void()> openAdPanel;

    // Offers an in-game interstitial now when the facade holds one that its pacing allows:
    // opens the scene's ad panel and clears CanShow. Otherwise nothing changes, so the next
    // qualifying dress change tries again.
    static void ShowInterstitial();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
};
