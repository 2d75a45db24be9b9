#pragma once
// An ads facade backed by a network whose readiness the test decides. The network counts the
// full-screen ads it was asked to show; a test pays a reward as a network would, with
// AdsManager::InvokeReward().

#include "engine/Engine.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"

#include <memory>

namespace roundtest {

struct ScriptedNetwork {
    bool interstitialReady = true;
    bool rewardedReady = true;
    int interstitialsShown = 0;
    int rewardedShown = 0;
};

// Stands where the mediation adapter stands; it never starts an SDK.
class ScriptedAdSource final : public AdNetworkAppLovin {
public:
    std::shared_ptr<ScriptedNetwork> network;

    void Initialize() override {}
    bool HasInterstitial(bool) override { return network->interstitialReady; }
    bool HasRewarded(bool) override { return network->rewardedReady; }
    void ShowInterstitial() override { ++network->interstitialsShown; }
    void ShowRewardedAd() override { ++network->rewardedShown; }
};

// Adds a facade (it survives scene loads) backed by a fresh scripted network.
inline std::shared_ptr<ScriptedNetwork> AddScriptedAds(engine::Engine& engine) {
    auto network = std::make_shared<ScriptedNetwork>();
    engine::GameObject& object = engine.CreateGameObject("AdsManager");
    auto& ads = object.AddComponent<AdsManager>();
    auto& source = object.AddComponent<ScriptedAdSource>();
    source.network = network;
    ads.Applovin = &source;
    return network;
}

} // namespace roundtest
