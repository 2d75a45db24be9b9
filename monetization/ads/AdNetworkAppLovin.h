#pragma once
// The mediation network adapter: the first source of banners, interstitials, rewarded videos and
// app-open ads. It starts the SDK with the facade's key, ad units and audience flags, keeps one
// interstitial, one rewarded video and one app-open ad loading, retries a failed load once 2 s
// later, and reports revenue and placements.
//
// Every SDK event reaches this adapter on the main thread through the ThreadDispatcher, except
// the two load-failure events: they decide about the retry on the SDK's thread with one atomic
// exchange of their flag and hand only the retry over. The flags live in a shared block, so a
// late event after the adapter is gone touches nothing that was freed.

#include "monetization/ads/AdNetworkBase.h"
#include "monetization/services/AdFormat.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace sdk {
class MediationSdk;
struct AdRevenue;
} // namespace sdk

class AdNetworkAppLovin : public AdNetworkBase {
public:
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string AppopenID;
    bool bannerCreated = false;
    bool bannerLoaded = false;
    std::atomic<bool> ShowAppOpenOnLoad{false};
    bool m_IsShowingAppOpenAd = false;

    void Initialize() override;
    [[nodiscard]] bool HasInterstitial(bool doRequest) override;
    [[nodiscard]] bool HasRewarded(bool doRequest) override;
    void ShowInterstitial() override;
    void ShowRewardedAd() override;

    void InitializeBannerAds();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    [[nodiscard]] bool HasBanner();
    void ShowAppOpen();

    void RequestInterstitial();
    void RequestRewardedAd();
    void RequestAppOpen();

    // The retry flags, shared with the SDK-thread failure handlers.
    struct RetryFlags {
        std::atomic<bool> reqInterstitialOnFail{true};
        std::atomic<bool> reqRewardedOnFail{true};
    };
    [[nodiscard]] const RetryFlags& Retries() const { return *retries; }

protected:
    void OnDisable() override;

private:
    [[nodiscard]] sdk::MediationSdk& Sdk() const;
    void AssignIDs();
    void OnSdkInitialized();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void InitializeAppOpenAds();
    void OnAppOpenLoaded();
    void Load(AdFormat format, const std::string& adUnit);
    void ShowFullScreen(AdFormat format, const std::string& adUnit);
    // Queues `step` for the main thread, run only while this adapter still exists.
    static void Post(const engine::Handle<AdNetworkAppLovin>& self,
                     std::function<void(AdNetworkAppLovin&)> step);
    static void ReportRevenue(const sdk::AdRevenue& revenue, AdFormat format);

    std::shared_ptr<RetryFlags> retries = std::make_shared<RetryFlags>();
    bool initHandlerSubscribed = false;
    bool appOpenLoadedWatched = false;
};
