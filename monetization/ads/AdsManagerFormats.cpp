// The ads facade's format operations: which network serves each format, banner switching,
// pacing of full-screen ads on the game clock, the rewarded contract and app-open ads.

#include "engine/Engine.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/MobileToast.h"

// Readiness.

bool AdsManager::HasInterstitial() const {
    // Both networks are asked with false, the query that starts no load, so this can be polled
    // freely. An ad in stock is still not enough: the spacing since the last ad and the initial
    // delay must both have passed.
    const bool ready =
        (Applovin && Applovin->HasInterstitial(false)) || (Admob && Admob->HasInterstitial(false));
    return ready && ReadyForNextInterstitial() && ReadyForFirstInterstitial();
}

bool AdsManager::ReadyForNextInterstitial() const {
    // The comparison is strict. An ad shown at 100 s with a delay of 10 puts the timer at 110, so
    // a clock of exactly 110 is still refused.
    return Clock() > InterstitialTimer;
}

bool AdsManager::ReadyForFirstInterstitial() const {
    // Measured from the zero of the clock, not from the last ad. The show methods below test
    // InterstitialTimer and not this delay, so a caller that needs it honoured asks
    // HasInterstitial first.
    return Clock() > static_cast<float>(RemoteSettings().FirstInterstitialDelay);
}

bool AdsManager::HasRewarded() const {
    return (Applovin && Applovin->HasRewarded(false)) || (Admob && Admob->HasRewarded(false));
}

bool AdsManager::HasAnyRewarded() const {
    // Interstitials count too, straight from the networks, so neither pacing timer can make this
    // false.
    return HasRewarded() || (Applovin && Applovin->HasInterstitial(false)) ||
           (Admob && Admob->HasInterstitial(false));
}

std::string AdsManager::MaxBannerPos() const {
    switch (BannerPos) {
    case AdScreenPosition::Top:
        return "TopCenter";
    case AdScreenPosition::Bottom:
        return "BottomCenter";
    case AdScreenPosition::TopLeft:
        return "TopLeft";
    case AdScreenPosition::TopRight:
        return "TopRight";
    case AdScreenPosition::BottomLeft:
        return "BottomLeft";
    case AdScreenPosition::BottomRight:
        return "BottomRight";
    case AdScreenPosition::Center:
        return "Centered";
    }
    // Reached only by a value outside the listed enumerators, which then gets the same place as
    // Bottom.
    return "BottomCenter";
}

bool AdsManager::MaxShouldInitialize() {
    // The callbacks hold a handle and test it, so a banner event that arrives after the facade is
    // gone does nothing.
    const engine::Handle<AdsManager> self(this);
    OnMaxBannerLoaded = [self] {
        if (self) {
            self->OnMediationBannerLoaded();
        }
    };
    OnMaxBannerFailed = [self] {
        if (self) {
            self->OnMediationBannerFailed();
        }
    };
    return true;
}

// Banners.

void AdsManager::ShowBanner() {
    if (AdConstants::AdsRemoved()) {
        return;
    }
    // Recorded before any network is asked: a banner that finishes loading later reads this flag
    // to decide between showing and hiding.
    BannerStatus = true;
    if (!RemoteSettings().ShowOnlyCollapsible && Applovin) {
        if (Applovin->bannerCreated && Applovin->bannerLoaded) {
            Applovin->ShowBanner();
            return;
        }
        // Creation only begins here and control falls through, so the secondary banner covers the
        // wait until the loaded callback swaps the two.
        if (!Applovin->bannerCreated && Applovin->isInitialized) {
            Applovin->InitializeBannerAds();
        }
    }
    if (Admob) {
        Admob->ShowBanner();
    }
}

// The secondary banner gives way as soon as a mediation banner is there.
void AdsManager::OnMediationBannerLoaded() {
    // In collapsible-only mode the secondary banner is the wanted one, so a mediation load must
    // not displace it.
    if (RemoteSettings().ShowOnlyCollapsible) {
        return;
    }
    if (Admob) {
        Admob->HideBanner();
    }
    if (!Applovin) {
        return;
    }
    // HideBanner may have been called while the load was running; the banner is then kept hidden
    // instead of popping up.
    if (BannerStatus) {
        Applovin->ShowBanner();
    } else {
        Applovin->HideBanner();
    }
}

// The secondary banner stands in while the mediation banner is missing.
void AdsManager::OnMediationBannerFailed() {
    if (Applovin) {
        Applovin->HideBanner();
    }
    if (!Admob) {
        return;
    }
    if (BannerStatus) {
        Admob->ShowBanner();
    } else {
        Admob->HideBanner();
    }
}

void AdsManager::HideBanner() {
    BannerStatus = false;
    if (Applovin) {
        Applovin->HideBanner();
    }
    if (Admob) {
        Admob->HideBanner();
    }
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
    if (Applovin) {
        Applovin->DestroyBanner();
    }
    if (Admob) {
        Admob->DestroyBanner();
    }
}

void AdsManager::RepositionBanner(AdScreenPosition pos, BannerWidth width) {
    if (pos == BannerPos && width == BannerSize) {
        return;
    }
    BannerPos = pos;
    BannerSize = width;
    // DestroyBanner clears BannerStatus, so the wish is saved around it. No banner is requested
    // here; the restored flag serves later load events and HideAllBanners.
    const bool wanted = BannerStatus;
    DestroyBanner();
    BannerStatus = wanted;
}

void AdsManager::ShowMREC() {
    if (AdConstants::AdsRemoved()) {
        return;
    }
    MrecStatus = true;
    if (Admob) {
        Admob->ShowMREC();
    }
}

void AdsManager::HideMREC() {
    MrecStatus = false;
    if (Admob) {
        Admob->HideMREC();
    }
}

void AdsManager::DestroyMREC() {
    MrecStatus = false;
    if (Admob) {
        Admob->DestroyMREC();
    }
}

void AdsManager::RepositionMREC(AdScreenPosition newPos) {
    if (newPos == MrecPos) {
        return;
    }
    MrecPos = newPos;
    DestroyMREC();
}

void AdsManager::HideAllBanners() {
    // The snapshot has to come before the two hide calls, which clear these flags. A second call
    // without a resume in between would record both as false.
    BannerWasActive = BannerStatus;
    MrecWasActive = MrecStatus;
    HideBanner();
    HideMREC();
}

void AdsManager::ResumeAllBanners() {
    if (BannerWasActive) {
        ShowBanner();
    }
    if (MrecWasActive) {
        ShowMREC();
    }
}

// Interstitials.

void AdsManager::ShowInterstitial(const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    // Drops an action left from an earlier request, so this unrewarded interstitial cannot pay it.
    OnRewardComplete = nullptr;
    ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
    if (AdConstants::AdsRemoved() || Clock() <= InterstitialTimer) {
        return;
    }
    if (Applovin && Applovin->HasInterstitial(true)) {
        // Both deadlines move before the ad opens, and only when a network has one to show; a
        // request that finds no ad leaves the pacing as it was.
        ExtendAdsTime();
        Applovin->ShowInterstitial();
    } else if (Admob && Admob->HasInterstitial(true)) {
        ExtendAdsTime();
        Admob->ShowInterstitial();
    }
}

void AdsManager::ShowInterstitial(std::function<void()> onReward, const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    OnRewardComplete = std::move(onReward);
    // Zero opens the pacing gate for any running clock above 0, so a rewarded interstitial is not
    // held back by a recent ad. The check for removed ads still applies.
    InterstitialTimer = 0.0f;
    ShowInterstitial();
}

void AdsManager::ShowInterstitial_Static(const std::string& placementName) {
    OnRewardComplete = nullptr;
    AnalyticsManager::PlacementName = placementName;
    // The static variants go to the secondary network alone; this one keeps the normal spacing.
    if (!AdConstants::AdsRemoved() && Clock() > InterstitialTimer) {
        ShowSecondaryInterstitialPaced();
    }
}

void AdsManager::ShowInterstitial_Static(std::function<void()> onReward, const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    OnRewardComplete = std::move(onReward);
    if (!AdConstants::AdsRemoved()) {
        // No timer test here, which matches the rewarded overload of ShowInterstitial. The ad
        // still pushes both deadlines forward for those that follow.
        ShowSecondaryInterstitialPaced();
    }
}

void AdsManager::ShowSecondaryInterstitialPaced() {
    if (Admob && Admob->HasInterstitial(true)) {
        ExtendAdsTime();
        Admob->ShowInterstitial();
    }
}

void AdsManager::ResetInterstitialTime() {
    InterstitialTimer = 0.0f;
}

void AdsManager::ExtendInterstitialTime() {
    InterstitialTimer = Clock() + static_cast<float>(RemoteSettings().NextInterstitialDelay);
}

void AdsManager::ExtendAppOpenTime() {
    AppOpenTimer = Clock() + static_cast<float>(NextAppOpenDelay);
}

// With the default delays, an ad at 100 s sets AppOpenTimer to 105 and InterstitialTimer to 110.
// Moving the first as well keeps the return from a short full-screen ad from opening an app-open
// ad at once.
void AdsManager::ExtendAdsTime() {
    ExtendAppOpenTime();
    ExtendInterstitialTime();
}

// Rewarded videos.

void AdsManager::ShowRewarded(std::function<void()> UserReward, const std::string& placementName) {
    // Tested before anything is stored, so an offline request leaves the pending action and the
    // placement name untouched. Removed ads are not tested: rewarded videos stay available to
    // those players.
    if (!AdConstants::InternetAvailable()) {
        MobileToast::Show("Sorry, No Internet Connection!", true);
        return;
    }
    // Must be in place before the ad is shown, since the reward event reads it through
    // InvokeReward. It replaces any action still pending.
    OnRewardComplete = std::move(UserReward);
    AnalyticsManager::PlacementName = placementName;
    if (Applovin && Applovin->HasRewarded(true)) {
        ExtendAdsTime();
        Applovin->ShowRewardedAd();
    } else if (Admob && Admob->HasRewarded(true)) {
        ExtendAdsTime();
        Admob->ShowRewardedAd();
    }
}

// Cleared before it runs: an action that throws must not stay pending, or a duplicate reward
// event would pay it a second time.
void AdsManager::InvokeReward() {
    if (!OnRewardComplete) {
        return;
    }
    const std::function<void()> action = std::move(OnRewardComplete);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing so
    // before the call also lets the action request another rewarded video without its new action
    // being wiped.
    OnRewardComplete = nullptr;
    action();
}

// App-open ads.

void AdsManager::SetAppOpenAutoShow(bool value) {
    if (!Applovin) {
        return;
    }
    // The conditional covers the whole && test. While isFirstLaunch() is 0 and SkipFirstAppopen is
    // set, even true is stored as false; afterwards value passes through.
    Applovin->ShowAppOpenOnLoad = isFirstLaunch() == 0 && SkipFirstAppopen ? false : value;
}

void AdsManager::OnAppStateChanged(AppState state) {
    if (state != AppState::Foreground) {
        return;
    }
    // The notifier may call from any thread, so the work is queued. Instance is looked up inside
    // the queued call, which covers a facade destroyed before the queue drains.
    ThreadDispatcher::Enqueue([] {
        if (AdsManager* ads = Instance.Get()) {
            ads->ShowAppOpen();
        }
    });
}

void AdsManager::ShowAppOpen() {
    if (AdConstants::AdsRemoved() || IsForFamily) {
        return;
    }
    if (Clock() > AppOpenTimer) {
        // The deadline moves whether or not an ad appears. With a delay of 5, a foreground event
        // at 200 s makes those up to and including 205 s do nothing.
        ExtendAppOpenTime();
        if (Applovin) {
            Applovin->ShowAppOpen();
        }
    }
}
