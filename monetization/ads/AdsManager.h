#pragma once
// The ads facade: the one place the game asks for interstitials and rewarded videos. It lives on
// an object of the start-up scene that survives every scene change; the first copy created wins.
//
// No ad network is attached yet: without an attached AdSource no ad is ever ready, a rewarded
// request stays pending, an interstitial request and a banner show nothing. AttachSource is the
// place where the network adapters (and, in tests, a scripted network) plug in. Pacing and the
// network choice per format come with the adapters.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "monetization/ads/AdSource.h"

#include <functional>
#include <memory>
#include <string>

class AdsManager : public engine::Component {
public:
    static inline engine::Handle<AdsManager> Instance;

    // The pending reward action: runs at most once, when a network reports the reward earned.
    std::function<void()> OnRewardComplete;

    // A banner is wanted on screen.
    bool BannerStatus = false;

    // Some network holds a ready rewarded video (no load is started).
    [[nodiscard]] bool HasRewarded() const;

    // Stores the action as the pending reward (replacing any earlier one) and shows a rewarded
    // video if a network holds one.
    void ShowRewarded(std::function<void()> UserReward, const std::string& placementName);
    // Drops the pending reward and shows an interstitial if one is ready and pacing allows.
    void ShowInterstitial(const std::string& placementName);
    // Runs and clears the pending reward action; called when a network reports the reward earned.
    void InvokeReward();

    // Marks a banner as wanted; no network shows one yet.
    void ShowBanner();
    // The banner is no longer wanted.
    void DestroyBanner();

    // The networks behind the facade; replaces the source attached before, if any.
    void AttachSource(std::unique_ptr<AdSource> source);

protected:
    void Awake() override;

private:
    std::unique_ptr<AdSource> network;
};
