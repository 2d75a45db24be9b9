/*
 * Runs the secondary network's banner, medium rectangle, interstitial and rewarded ads. Initialize
 * configures the SDK and starts it; once it reports back, the unit ids are assigned and the first
 * requests go out. SDK callbacks pass through the thread dispatcher before they touch the
 * adapter's state. An optional string per format holds the unit id of the current view or ad, and
 * no value means there is none. Full-screen ads keep a cycle: load, show, and load again once
 * hidden.
 */
#include "monetization/ads/AdNetworkAdmob.h"

#include "engine/Engine.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AdNetwork.h"
#include "monetization/services/AdmobConsentController.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/MonetizationLogger.h"
#include "sdk/SecondarySdk.h"

namespace {

std::string FormatName(AdFormat format) {
    return std::string(AdFormatName(format));
}

std::string TestUnit(AdFormat format) {
    return AdConstants::GetAdmobTestID(format).value_or("");
}

} // namespace

sdk::SecondarySdk& AdNetworkAdmob::Sdk() const {
    return GetEngine().Module<sdk::SecondarySdk>();
}

// The SDK is told not to raise its events on the main thread, so its callbacks hand their steps
// over here. The handle is checked when the step runs, not when it is queued, so a step whose
// adapter has gone in between is dropped.
void AdNetworkAdmob::Post(const engine::Handle<AdNetworkAdmob>& self,
                          std::function<void(AdNetworkAdmob&)> step) {
    ThreadDispatcher::Enqueue([self, step = std::move(step)] {
        if (AdNetworkAdmob* adapter = self.Get()) {
            step(*adapter);
        }
    });
}

// Amounts stay in micros, so 2500000 stands for 2.5 of the currency.
void AdNetworkAdmob::ReportRevenue(const sdk::AdRevenue& revenue, AdFormat format,
                                   const std::string& adUnit) {
    AnalyticsManager::ReportRevenue_Admob(
        sdk::AdValue{revenue.revenueMicros, revenue.currency, sdk::AdValuePrecision::Precise}, format,
        adUnit);
}

void AdNetworkAdmob::Initialize() {
    const AdsRemoteSettings& remote = AdsManager::RemoteSettings();
    // The adapter stays off only when both remote switches are off; one of them is enough to start
    // the SDK. This return leaves isInitialized unset, and the show and has methods check it.
    if (!remote.ShowAdmob && !remote.ShowAdmobBanner) {
        return;
    }
    MonetizationLogger::Log("Initializing Admob...");
    Sdk().SetOption("appPauseOnBackground", true);
    SetConfigurations();
    Sdk().SetOption("raiseAdEventsOnMainThread", false);
    const engine::Handle<AdNetworkAdmob> self(this);
    Sdk().Initialize({}, [self] { Post(self, [](AdNetworkAdmob& adapter) { adapter.OnSdkInitialized(); }); });
}

void AdNetworkAdmob::SetConfigurations() {
    const AdsManager* ads = AdsManager::Instance.Get();
    Sdk().SetOption("tagForUnderAgeOfConsent", ads && ads->IsForFamily);
}

// AssignIDs has to come first, since a request without a unit id returns at once. Rewarded ads are
// requested even when ads were removed; the interstitial and the banner are not. A ShowBanner made
// before this point only left BannerStatus set, and here it gets its banner.
void AdNetworkAdmob::OnSdkInitialized() {
    isInitialized = true;
    AssignIDs();
    RequestRewardedAd();
    if (AdConstants::AdsRemoved()) {
        return;
    }
    RequestInterstitial();
    if (BannerStatus) {
        RequestBanner();
    }
}

void AdNetworkAdmob::AssignIDs() {
    const AdsManager* ads = AdsManager::Instance.Get();
    if (ads && ads->TestAds) {
        bannerAdUnit = TestUnit(AdFormat::Banner);
        mrecAdUnit = TestUnit(AdFormat::MREC);
        interAdUnitId = TestUnit(AdFormat::Interstitial);
        rewardAdUnitId = TestUnit(AdFormat::Rewarded);
    } else if (ads) {
        bannerAdUnit = ads->BannerID;
        mrecAdUnit = ads->MrecID;
        interAdUnitId = ads->InterstitialID;
        rewardAdUnitId = ads->RewardedID;
    }
}

sdk::TrafficLog::Fields AdNetworkAdmob::CreateAdRequest() {
    // Consent is read afresh for each request: npa is "1", asking for non-personalised ads,
    // whenever isPersonalized is false.
    return {{"npa", AdmobConsentController::isPersonalized() ? "0" : "1"}};
}

sdk::TrafficLog::Fields AdNetworkAdmob::CreateCollapsibleAdRequest() {
    sdk::TrafficLog::Fields request = CreateAdRequest();
    request["collapsible"] = "bottom";
    return request;
}

// Banner.

void AdNetworkAdmob::ShowBanner() {
    // Recorded before the check, so that OnSdkInitialized can carry out a show asked for too
    // early.
    BannerStatus = true;
    if (!isInitialized) {
        return;
    }
    if (bannerView) {
        Sdk().ShowBanner("Banner", *bannerView);
    } else {
        RequestBanner();
    }
}

void AdNetworkAdmob::RequestBanner() {
    if (bannerAdUnit.empty()) {
        return;
    }
    if (bannerView) {
        Sdk().DestroyBanner("Banner", *bannerView);
    }
    // Set before the load is done, so a ShowBanner in the meantime shows this view and does not
    // create a second one.
    bannerView = bannerAdUnit;
    const AdsManager* ads = AdsManager::Instance.Get();
    const engine::Handle<AdNetworkAdmob> self(this);
    sdk::BannerListener listener;
    listener.loaded = [self] { Post(self, [](AdNetworkAdmob& adapter) { adapter.OnBannerLoaded(); }); };
    // A failed load also clears BannerStatus through DestroyBanner; the next ShowBanner finds no
    // view and requests a new one.
    listener.loadFailed = [self](const std::string&) {
        Post(self, [](AdNetworkAdmob& adapter) { adapter.DestroyBanner(); });
    };
    listener.revenuePaid = [self](const sdk::AdRevenue& revenue) {
        Post(self, [revenue](AdNetworkAdmob& adapter) {
            ReportRevenue(revenue, AdFormat::Banner, adapter.bannerAdUnit);
        });
    };
    const AdScreenPosition position = ads ? ads->BannerPos : AdScreenPosition::Bottom;
    Sdk().CreateBanner("Banner", bannerAdUnit, std::string(AdScreenPositionName(position)),
                       CreateCollapsibleAdRequest(), std::move(listener));
    // A new view shows once it has loaded, as on the real network.
    Sdk().ShowBanner("Banner", bannerAdUnit);
}

void AdNetworkAdmob::OnBannerLoaded() {
    if (BannerStatus) {
        return;
    }
    if (AdsManager::RemoteSettings().ShowAdmobBanner) {
        ShowBanner();
    } else {
        if (bannerView) {
            Sdk().HideBanner("Banner", *bannerView);
        }
        BannerStatus = false;
    }
}

// Keeps the view, so the next ShowBanner can bring it back without a new request; DestroyBanner
// gives it up.
void AdNetworkAdmob::HideBanner() {
    if (bannerView) {
        Sdk().HideBanner("Banner", *bannerView);
    }
    BannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
    if (bannerView) {
        Sdk().DestroyBanner("Banner", *bannerView);
        bannerView.reset();
    }
    BannerStatus = false;
}

// Medium rectangle.

void AdNetworkAdmob::ShowMREC() {
    // Unlike the banner, a call before initialisation leaves no mark here, and OnSdkInitialized
    // does not request this format.
    if (!isInitialized) {
        return;
    }
    if (mrecView) {
        Sdk().ShowBanner("MREC", *mrecView);
    } else {
        RequestMREC();
    }
}

void AdNetworkAdmob::RequestMREC() {
    if (mrecAdUnit.empty()) {
        return;
    }
    if (mrecView) {
        Sdk().DestroyBanner("MREC", *mrecView);
    }
    mrecView = mrecAdUnit;
    const AdsManager* ads = AdsManager::Instance.Get();
    const engine::Handle<AdNetworkAdmob> self(this);
    sdk::BannerListener listener;
    listener.loaded = [self] { Post(self, [](AdNetworkAdmob& adapter) { adapter.OnMrecLoaded(); }); };
    listener.loadFailed = [self](const std::string&) {
        Post(self, [](AdNetworkAdmob&) {
            if (AdsManager* manager = AdsManager::Instance.Get()) {
                manager->DestroyMREC();
            }
        });
    };
    listener.revenuePaid = [self](const sdk::AdRevenue& revenue) {
        Post(self, [revenue](AdNetworkAdmob& adapter) {
            ReportRevenue(revenue, AdFormat::MREC, adapter.mrecAdUnit);
        });
    };
    const AdScreenPosition position = ads ? ads->MrecPos : AdScreenPosition::BottomLeft;
    Sdk().CreateBanner("MREC", mrecAdUnit, std::string(AdScreenPositionName(position)), CreateAdRequest(),
                       std::move(listener), sdk::BannerLook{{0.0f, 0.0f, 0.0f, 1.0f}, 300.0f});
    Sdk().ShowBanner("MREC", mrecAdUnit);
}

// RequestMREC asks for the view to show straight away, so a rectangle no longer wanted by load
// time is hidden here. It stays loaded for the next ShowMREC.
void AdNetworkAdmob::OnMrecLoaded() {
    const AdsManager* ads = AdsManager::Instance.Get();
    if (ads && ads->MrecStatus) {
        return;
    }
    HideMREC();
}

void AdNetworkAdmob::HideMREC() {
    if (mrecView) {
        Sdk().HideBanner("MREC", *mrecView);
    }
}

void AdNetworkAdmob::DestroyMREC() {
    if (mrecView) {
        Sdk().DestroyBanner("MREC", *mrecView);
        mrecView.reset();
    }
}

// Full-screen ads. A request first drops the held ad, so the slot is empty while it loads.

void AdNetworkAdmob::LoadFullScreen(AdFormat format, const std::string& adUnit) {
    std::optional<std::string>& slot = format == AdFormat::Interstitial ? interstitialAd : rewardedAd;
    if (slot) {
        Sdk().Destroy(FormatName(format), *slot);
        slot.reset();
    }
    const engine::Handle<AdNetworkAdmob> self(this);
    Sdk().Load(FormatName(format), adUnit, CreateAdRequest(),
               [self, format, adUnit](bool filled, const std::string&) {
                   // Without a fill the slot stays empty and no retry is scheduled; the next
                   // HasInterstitial or HasRewarded with doRequest tries again.
                   if (!filled) {
                       return;
                   }
                   Post(self, [format, adUnit](AdNetworkAdmob& adapter) {
                       (format == AdFormat::Interstitial ? adapter.interstitialAd : adapter.rewardedAd) =
                           adUnit;
                   });
               });
}

void AdNetworkAdmob::ShowFullScreen(AdFormat format, std::optional<std::string>& slot) {
    if (!slot) {
        return;
    }
    // Copied because the listeners outlive this call and the next request resets the slot.
    const std::string adUnit = *slot;
    const engine::Handle<AdNetworkAdmob> self(this);
    sdk::FullScreenListener listener;
    listener.revenuePaid = [self, format, adUnit](const sdk::AdRevenue& revenue) {
        Post(self, [revenue, format, adUnit](AdNetworkAdmob&) { ReportRevenue(revenue, format, adUnit); });
    };
    listener.impression = [self, format] {
        Post(self,
             [format](AdNetworkAdmob&) { AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, format); });
    };
    // Showing does not clear the slot; closing the ad does, through the new request, which
    // destroys the shown ad and loads its successor.
    listener.hidden = [self, format] {
        Post(self, [format](AdNetworkAdmob& adapter) {
            format == AdFormat::Interstitial ? adapter.RequestInterstitial() : adapter.RequestRewardedAd();
        });
    };
    if (format == AdFormat::Rewarded) {
        // Goes to the manager without the adapter's handle, so an earned reward still arrives if
        // the adapter is gone before the step runs.
        listener.rewardEarned = [] {
            ThreadDispatcher::Enqueue([] {
                if (AdsManager* ads = AdsManager::Instance.Get()) {
                    ads->InvokeReward();
                }
            });
        };
    }
    Sdk().ShowFullScreen(FormatName(format), adUnit, AnalyticsManager::PlacementName, std::move(listener));
}

// True needs both an ad in the slot and the SDK's word that it is ready. With doRequest a miss
// starts a new load, dropping a held ad that is not ready, but the answer to this call is still
// false.
bool AdNetworkAdmob::HasInterstitial(bool doRequest) {
    if (!isInitialized) {
        return false;
    }
    if (interstitialAd && Sdk().IsReady(*interstitialAd)) {
        return true;
    }
    if (doRequest) {
        RequestInterstitial();
    }
    return false;
}

void AdNetworkAdmob::RequestInterstitial() {
    if (!interAdUnitId.empty()) {
        LoadFullScreen(AdFormat::Interstitial, interAdUnitId);
    }
}

void AdNetworkAdmob::ShowInterstitial() {
    ShowFullScreen(AdFormat::Interstitial, interstitialAd);
}

bool AdNetworkAdmob::HasRewarded(bool doRequest) {
    if (!isInitialized) {
        return false;
    }
    if (rewardedAd && Sdk().IsReady(*rewardedAd)) {
        return true;
    }
    if (doRequest) {
        RequestRewardedAd();
    }
    return false;
}

// Reached from three places here: after initialisation, after a rewarded ad is hidden, and from a
// HasRewarded miss.
void AdNetworkAdmob::RequestRewardedAd() {
    if (!rewardAdUnitId.empty()) {
        LoadFullScreen(AdFormat::Rewarded, rewardAdUnitId);
    }
}

void AdNetworkAdmob::ShowRewardedAd() {
    ShowFullScreen(AdFormat::Rewarded, rewardedAd);
}
