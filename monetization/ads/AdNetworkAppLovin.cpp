/*
 * Drives the mediation SDK from start-up through loading and showing ads to reporting revenue.
 * Initialize hands over the ad units and options, and the SDK's answer, handled in
 * OnSdkInitialized, opens the adapter and starts the first loads. From then on Load and
 * ShowFullScreen form a loop for full-screen ads, because hiding one requests the next. SDK
 * callbacks carry a handle rather than a bare pointer and leave changes of adapter state to queued
 * main-thread steps. The single banner runs beside this with its own created and loaded flags.
 */
#include "monetization/ads/AdNetworkAppLovin.h"

#include "engine/Engine.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AdNetwork.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/MonetizationLogger.h"
#include "sdk/MediationSdk.h"

#include <vector>

namespace {

constexpr float retryDelaySeconds = 2.0f;
constexpr float halfBannerWidth = 320.0f;

std::string FormatName(AdFormat format) {
    return std::string(AdFormatName(format));
}

} // namespace

sdk::MediationSdk& AdNetworkAppLovin::Sdk() const {
    return GetEngine().Module<sdk::MediationSdk>();
}

void AdNetworkAppLovin::Post(const engine::Handle<AdNetworkAppLovin>& self,
                             std::function<void(AdNetworkAppLovin&)> step) {
    // The handle is resolved when the step runs, not when it is queued, so an adapter destroyed in
    // between turns the step into a no-op.
    ThreadDispatcher::Enqueue([self, step = std::move(step)] {
        if (AdNetworkAppLovin* adapter = self.Get()) {
            step(*adapter);
        }
    });
}

void AdNetworkAppLovin::Initialize() {
    MonetizationLogger::Log("Initializing Applovin...");
    AdsManager* ads = AdsManager::Instance.Get();
    if (ads && ads->TestAds) {
        if (const auto id = AdsManager::GetAdvertisingID()) {
            Sdk().SetOption("testDeviceAdvertisingIds", std::vector<std::string>{*id});
        }
    }
    // Must be set before the SDK starts, because OnSdkInitialized drops a report that arrives
    // while this is false.
    initHandlerSubscribed = true;
    AssignIDs();
    // The ids are copied here, so AssignIDs has to come first. With ads removed, the banner and
    // app-open units are not even announced to the SDK.
    std::vector<std::string> units = {InterstitialID, RewardedID};
    if (!AdConstants::AdsRemoved()) {
        units.push_back(BannerID);
        units.push_back(AppopenID);
    }
    Sdk().SetOption("verboseLogging", AdConstants::UseLogs());
    Sdk().SetOption("ageRestrictedUser", ads && ads->IsForFamily);
    Sdk().SetOption("sdkKey", ads ? ads->MaxSDKKey : std::string());
    const engine::Handle<AdNetworkAppLovin> self(this);
    Sdk().Initialize(units,
                     [self] { Post(self, [](AdNetworkAppLovin& adapter) { adapter.OnSdkInitialized(); }); });
}

void AdNetworkAppLovin::AssignIDs() {
    // Without a facade the ids simply keep the values they had.
    if (const AdsManager* ads = AdsManager::Instance.Get()) {
        BannerID = ads->MaxBanner;
        InterstitialID = ads->MaxInterstitial;
        RewardedID = ads->MaxRewarded;
        AppopenID = ads->MaxAppOpen;
    }
}

// Disabling the component unsubscribes the initialised handler: a late report is then ignored.
void AdNetworkAppLovin::OnDisable() {
    initHandlerSubscribed = false;
}

void AdNetworkAppLovin::OnSdkInitialized() {
    if (!initHandlerSubscribed) {
        return;
    }
    // The readiness queries and ShowAppOpen turn callers away until this is set, so it precedes
    // the first loads.
    isInitialized = true;
    InitializeRewardedAds();
    // Rewarded videos stay available to a player who removed ads, which is why their load is
    // requested above this exit and the other formats below it.
    if (AdConstants::AdsRemoved()) {
        return;
    }
    InitializeAppOpenAds();
    InitializeBannerAds();
    InitializeInterstitialAds();
}

void AdNetworkAppLovin::Load(AdFormat format, const std::string& adUnit) {
    // The callback owns a share of the flags, so it can judge a failure on the SDK's thread
    // without reading an adapter that may be gone.
    const std::shared_ptr<RetryFlags> flags = retries;
    const engine::Handle<AdNetworkAppLovin> self(this);
    Sdk().Load(FormatName(format), adUnit, {}, [flags, self, format](bool filled, const std::string&) {
        if (filled) {
            // Only a filled app-open ad needs a follow-up, as it may be waiting to be shown. For
            // the other formats readiness is asked from the SDK when needed.
            if (format == AdFormat::AppOpen) {
                ThreadDispatcher::Enqueue([self] {
                    if (self) {
                        self->OnAppOpenLoaded();
                    }
                });
            }
            return;
        }
        // The SDK's thread: one exchange decides whether this failure earns the one retry.
        std::atomic<bool>* flag = format == AdFormat::Interstitial ? &flags->reqInterstitialOnFail
                                  : format == AdFormat::Rewarded   ? &flags->reqRewardedOnFail
                                                                   : nullptr;
        // exchange returns the old value: a first failure reads true, leaves false and goes on to
        // the retry, and if that retry fails too it reads false and stops here. The flag is armed
        // again only when HasInterstitial or HasRewarded finds an ad ready. App-open ads have no
        // flag, so their failed loads end here.
        if (!flag || !flag->exchange(false)) {
            return;
        }
        ThreadDispatcher::Enqueue([self, format] {
            if (AdNetworkAppLovin* adapter = self.Get()) {
                adapter->Invoke(
                    [self, format] {
                        // The adapter can disappear during the two-second wait, so the handle is
                        // checked a second time.
                        if (AdNetworkAppLovin* late = self.Get()) {
                            format == AdFormat::Interstitial ? late->RequestInterstitial()
                                                             : late->RequestRewardedAd();
                        }
                    },
                    retryDelaySeconds);
            }
        });
    });
}

void AdNetworkAppLovin::ReportRevenue(const sdk::AdRevenue& revenue, AdFormat format) {
    AnalyticsManager::ReportRevenue_Applovin(
        sdk::MediationAdInfo{revenue.adUnit, revenue.network, revenue.placement, revenue.revenue}, format);
}

// Builds the listener for one showing and passes it to the SDK. The format is captured by value,
// because the callbacks run long after this call has returned.
void AdNetworkAppLovin::ShowFullScreen(AdFormat format, const std::string& adUnit) {
    const engine::Handle<AdNetworkAppLovin> handle(this);
    sdk::FullScreenListener listener;
    listener.revenuePaid = [handle, format](const sdk::AdRevenue& revenue) {
        Post(handle, [revenue, format](AdNetworkAppLovin&) { ReportRevenue(revenue, format); });
    };
    listener.hidden = [handle, format] {
        Post(handle, [format](AdNetworkAppLovin& self) {
            // Closing an app-open ad undoes what ShowAppOpen did: the next ad is requested, the
            // showing mark is cleared and the hidden banners come back. No placement event is
            // reported for this format.
            if (format == AdFormat::AppOpen) {
                self.RequestAppOpen();
                self.m_IsShowingAppOpenAd = false;
                if (AdsManager* ads = AdsManager::Instance.Get()) {
                    ads->ResumeAllBanners();
                }
                return;
            }
            AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, format);
            format == AdFormat::Interstitial ? self.RequestInterstitial() : self.RequestRewardedAd();
        });
    };
    if (format == AdFormat::Rewarded) {
        listener.rewardEarned = [] {
            // Deliberately independent of the adapter's handle: an earned reward still reaches the
            // facade if the adapter has gone by then.
            ThreadDispatcher::Enqueue([] {
                if (AdsManager* ads = AdsManager::Instance.Get()) {
                    ads->InvokeReward();
                }
            });
        };
    }
    if (format == AdFormat::AppOpen) {
        listener.displayed = [handle] {
            // The mark follows the SDK's displayed event, not the request to show, and blocks a
            // further ShowAppOpen until the ad is hidden.
            Post(handle, [](AdNetworkAppLovin& self) { self.m_IsShowingAppOpenAd = true; });
        };
    }
    Sdk().ShowFullScreen(FormatName(format), adUnit, AnalyticsManager::PlacementName, std::move(listener));
}

// Interstitials.

void AdNetworkAppLovin::InitializeInterstitialAds() {
    RequestInterstitial();
}

void AdNetworkAppLovin::RequestInterstitial() {
    Load(AdFormat::Interstitial, InterstitialID);
}

bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
    if (!isInitialized) {
        return false;
    }
    // Finding a ready ad also re-arms the single retry, so this query changes state. A load
    // started below does not alter the answer of the current call, which is still false.
    if (Sdk().IsReady(InterstitialID)) {
        retries->reqInterstitialOnFail = true;
        return true;
    }
    if (doRequest) {
        RequestInterstitial();
    }
    return false;
}

void AdNetworkAppLovin::ShowInterstitial() {
    ShowFullScreen(AdFormat::Interstitial, InterstitialID);
}

// Rewarded videos.

void AdNetworkAppLovin::InitializeRewardedAds() {
    RequestRewardedAd();
}

void AdNetworkAppLovin::RequestRewardedAd() {
    Load(AdFormat::Rewarded, RewardedID);
}

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
    if (!isInitialized) {
        return false;
    }
    // Same contract as HasInterstitial, with the rewarded retry flag re-armed instead.
    if (Sdk().IsReady(RewardedID)) {
        retries->reqRewardedOnFail = true;
        return true;
    }
    if (doRequest) {
        RequestRewardedAd();
    }
    return false;
}

void AdNetworkAppLovin::ShowRewardedAd() {
    ShowFullScreen(AdFormat::Rewarded, RewardedID);
}

// App-open ads.

void AdNetworkAppLovin::InitializeAppOpenAds() {
    // The watch is switched on before the request so that the first load cannot finish unnoticed.
    appOpenLoadedWatched = true;
    if (AdsManager::AppOpenFlag) {
        RequestAppOpen();
    }
}

void AdNetworkAppLovin::RequestAppOpen() {
    Load(AdFormat::AppOpen, AppopenID);
}

// Only the first app-open load after initialisation is looked at.
void AdNetworkAppLovin::OnAppOpenLoaded() {
    if (!appOpenLoadedWatched) {
        return;
    }
    appOpenLoadedWatched = false;
    // Reading and clearing in one exchange makes a pending wish to show count once. The watch
    // above is used up even when no such wish was set.
    if (ShowAppOpenOnLoad.exchange(false)) {
        ShowAppOpen();
    }
}

void AdNetworkAppLovin::ShowAppOpen() {
    if (!isInitialized || m_IsShowingAppOpenAd) {
        return;
    }
    // With nothing ready this call only starts a load and leaves the banners visible; they are
    // hidden further down, once an ad is there to cover them.
    if (!Sdk().IsReady(AppopenID)) {
        RequestAppOpen();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->HideAllBanners();
    }
    ShowFullScreen(AdFormat::AppOpen, AppopenID);
}

// Banner.

void AdNetworkAppLovin::InitializeBannerAds() {
    // HasBanner calls this as well, so a second call must not create another banner under the same
    // name.
    if (bannerCreated) {
        return;
    }
    const AdsManager* ads = AdsManager::Instance.Get();
    // Without a facade the banner falls back to opaque black, and further down to full default
    // width at the bottom centre.
    const glm::vec4 colour = ads ? ads->BannerBgColor : glm::vec4(0, 0, 0, 1);
    sdk::TrafficLog::Fields extras = {{"adaptive_banner", "true"}};
    const engine::Handle<AdNetworkAppLovin> handle(this);
    sdk::BannerListener listener;
    listener.loaded = [handle] {
        Post(handle, [](AdNetworkAppLovin& self) {
            // Updated before the facade's callback, so a callback that asks HasBanner already sees
            // the new state.
            self.bannerLoaded = true;
            if (AdsManager* manager = AdsManager::Instance.Get(); manager && manager->OnMaxBannerLoaded) {
                manager->OnMaxBannerLoaded();
            }
        });
    };
    listener.loadFailed = [handle](const std::string&) {
        Post(handle, [](AdNetworkAppLovin& self) {
            self.bannerLoaded = false;
            if (AdsManager* manager = AdsManager::Instance.Get(); manager && manager->OnMaxBannerFailed) {
                manager->OnMaxBannerFailed();
            }
        });
    };
    listener.revenuePaid = [handle](const sdk::AdRevenue& revenue) {
        Post(handle, [revenue](AdNetworkAppLovin&) { ReportRevenue(revenue, AdFormat::Banner); });
    };
    sdk::BannerLook look;
    look.background = {colour.r, colour.g, colour.b, colour.a};
    look.width = ads && ads->BannerSize == AdsManager::BannerWidth::Half ? halfBannerWidth : 0.0f;
    Sdk().CreateBanner("Banner", BannerID, ads ? ads->MaxBannerPos() : "BottomCenter", extras,
                       std::move(listener), look);
    bannerCreated = true;
}

void AdNetworkAppLovin::ShowBanner() {
    Sdk().ShowBanner("Banner", BannerID);
}

void AdNetworkAppLovin::HideBanner() {
    // Hiding is skipped until a banner exists at the SDK.
    if (isInitialized && bannerCreated) {
        Sdk().HideBanner("Banner", BannerID);
    }
}

void AdNetworkAppLovin::DestroyBanner() {
    if (!isInitialized) {
        return;
    }
    // Both flags are cleared, so the next HasBanner starts over with a new banner.
    bannerLoaded = false;
    if (bannerCreated) {
        bannerCreated = false;
        Sdk().DestroyBanner("Banner", BannerID);
    }
}

// More than a query: when no banner exists and the SDK is up, it creates one and answers false.
// Later calls answer true once the loaded event has been processed, and false again after a failed
// load.
bool AdNetworkAppLovin::HasBanner() {
    if (bannerCreated) {
        return bannerLoaded;
    }
    if (isInitialized) {
        InitializeBannerAds();
    }
    return false;
}
