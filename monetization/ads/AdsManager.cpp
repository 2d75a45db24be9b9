#include "monetization/ads/AdsManager.h"

#include "engine/Engine.h"

void AdsManager::Awake() {
    if (Instance && Instance.Get() != this) {
        GetEngine().Destroy(gameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(gameObject());
}

bool AdsManager::HasRewarded() const {
    return false;
}

void AdsManager::ShowRewarded(std::function<void()> UserReward, const std::string& /*placementName*/) {
    OnRewardComplete = std::move(UserReward);
}

void AdsManager::ShowInterstitial(const std::string& /*placementName*/) {
    OnRewardComplete = nullptr;
}

void AdsManager::InvokeReward() {
    if (!OnRewardComplete) {
        return;
    }
    // Cleared only after it returned, so an action that throws stays pending.
    const auto action = OnRewardComplete;
    action();
    OnRewardComplete = nullptr;
}
