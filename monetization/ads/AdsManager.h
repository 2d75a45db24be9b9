#pragma once
// The ads facade: the one place the game asks for interstitials and rewarded videos. It lives on
// an object of the start-up scene that survives every scene change; the first copy created wins.
//
// No ad network is attached yet, so no ad is ever ready: a rewarded request stays pending and an
// interstitial request shows nothing.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

class AdsManager : public engine::Component {
public:
    static inline engine::Handle<AdsManager> Instance;

    // The pending reward action: runs at most once, when a network reports the reward earned.
    std::function<void()> OnRewardComplete;

    // Some network holds a ready rewarded video (no load is started).
    [[nodiscard]] bool HasRewarded() const;

    // Stores the action as the pending reward (replacing any earlier one) and shows a rewarded
    // video if a network holds one.
    void ShowRewarded(std::function<void()> UserReward, const std::string& placementName);
    // Drops the pending reward and shows an interstitial if one is ready and pacing allows.
    void ShowInterstitial(const std::string& placementName);
    // Runs and clears the pending reward action; called when a network reports the reward earned.
    void InvokeReward();

protected:
    void Awake() override;
};
