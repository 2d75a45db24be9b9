#pragma once
// The network side of the ads facade: whether a full-screen ad is held (optionally starting a
// load when none is) and showing a held one. The network adapters will be sources; until they
// exist no source is attached and nothing is ever ready. A source that shows a rewarded video
// reports an earned reward by calling AdsManager::InvokeReward on the main thread.

class AdSource {
public:
    virtual ~AdSource() = default;

    // `doRequest`: when no ad is held, start loading one.
    [[nodiscard]] virtual bool HasInterstitial(bool doRequest) = 0;
    [[nodiscard]] virtual bool HasRewarded(bool doRequest) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedAd() = 0;
};
