#pragma once
// The common base of the two ad network adapters, as the ads facade sees them: start the
// network, ask whether a full-screen ad is ready (optionally starting a load when none is) and
// show the ready one. A network reports an earned reward by queueing AdsManager::InvokeReward
// on the ThreadDispatcher.

#include "engine/Component.h"

class AdNetworkBase : public engine::Component {
public:
    // The network's SDK has reported that it finished initialising.
    bool isInitialized = false;

    virtual void Initialize() = 0;
    // `doRequest`: when no ad is ready, start loading one.
    [[nodiscard]] virtual bool HasInterstitial(bool doRequest) = 0;
    [[nodiscard]] virtual bool HasRewarded(bool doRequest) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedAd() = 0;
};
