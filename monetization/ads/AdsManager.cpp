#include "monetization/ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/FirstCopyWins.h"

void AdsManager::Awake() {
    (void)engine::KeepFirstCopy(*this, Instance);
}

bool AdsManager::HasRewarded() const {
    return network && network->HasRewarded(false);
}

void AdsManager::ShowRewarded(std::function<void()> UserReward, const std::string& /*placementName*/) {
    OnRewardComplete = std::move(UserReward);
    if (network && network->HasRewarded(true)) {
        network->ShowRewardedAd();
    }
}

void AdsManager::ShowInterstitial(const std::string& /*placementName*/) {
    OnRewardComplete = nullptr;
    if (network && network->HasInterstitial(true)) {
        network->ShowInterstitial();
    }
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

void AdsManager::ShowBanner() {
    BannerStatus = true;
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
}

void AdsManager::AttachSource(std::unique_ptr<AdSource> source) {
    network = std::move(source);
}
