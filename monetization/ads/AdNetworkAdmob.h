#pragma once
// The secondary network adapter: the collapsible banner that stands in while the mediation
// banner is missing, the only medium rectangle, and a second source of interstitials and
// rewarded videos. The remote settings can switch it off entirely. Every SDK event only captures
// what it was given and is handed to the main thread through the ThreadDispatcher; all state
// here is touched on the main thread. There is no automatic retry after a failed load.

#include "monetization/ads/AdNetworkBase.h"
#include "monetization/services/AdFormat.h"
#include "sdk/TrafficLog.h"

#include <functional>
#include <optional>
#include <string>

namespace sdk {
class SecondarySdk;
struct AdRevenue;
} // namespace sdk

class AdNetworkAdmob : public AdNetworkBase {
public:
    // A view or ad held at the SDK, by its ad unit; empty: none.
    std::optional<std::string> bannerView;
    std::optional<std::string> mrecView;
    std::optional<std::string> interstitialAd;
    std::optional<std::string> rewardedAd;
    bool BannerStatus = false;
    std::string bannerAdUnit;
    std::string mrecAdUnit;
    std::string interAdUnitId;
    std::string rewardAdUnitId;

    void Initialize() override;
    [[nodiscard]] bool HasInterstitial(bool doRequest) override;
    [[nodiscard]] bool HasRewarded(bool doRequest) override;
    void ShowInterstitial() override;
    void ShowRewardedAd() override;

    void ShowBanner();
    void RequestBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMREC();
    void RequestMREC();
    void HideMREC();
    void DestroyMREC();
    void RequestInterstitial();
    void RequestRewardedAd();

    void AssignIDs();
    void SetConfigurations();
    [[nodiscard]] static sdk::TrafficLog::Fields CreateAdRequest();
    [[nodiscard]] static sdk::TrafficLog::Fields CreateCollapsibleAdRequest();

private:
    [[nodiscard]] sdk::SecondarySdk& Sdk() const;
    void OnSdkInitialized();
    void OnBannerLoaded();
    void OnMrecLoaded();
    static void Post(const engine::Handle<AdNetworkAdmob>& self, std::function<void(AdNetworkAdmob&)> step);
    void LoadFullScreen(AdFormat format, const std::string& adUnit);
    void ShowFullScreen(AdFormat format, std::optional<std::string>& slot);
    static void ReportRevenue(const sdk::AdRevenue& revenue, AdFormat format, const std::string& adUnit);
};
