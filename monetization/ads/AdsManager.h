#pragma once
// The ads facade: the one place the game and the services layer use advertising. It lives on
// an object of the splash scene that survives every scene change; the first copy created wins.
//
// Start-up (Initialize_AdNetworks, once): a routine on real time, one second between steps —
// wait for connectivity, start the remote settings fetch, gather consent, push the consent
// answers, start the secondary network and subscribe to app foreground events, start the
// mediation network, start analytics, send the start-up report, then "isFirstLaunch" = 1.
//
// Formats: banners from the mediation network unless only collapsible banners are wanted, with
// the secondary network's collapsible banner standing in; medium rectangles from the secondary
// network; interstitials and rewarded videos from the mediation network, else the secondary one;
// app-open ads from the mediation network. Full-screen ads are paced on the game clock by
// InterstitialTimer and AppOpenTimer.
//
// The rewarded contract: ShowRewarded(action, placement) stores the action; it runs at most once,
// on the main thread during the dispatcher's drain, and only when the showing network reports
// the reward earned (InvokeReward). It is cleared before it runs, so an action that throws is not
// left pending to pay twice on a duplicate reward event.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "monetization/ads/AdScreenPosition.h"
#include "monetization/ads/AdsRemoteSettings.h"

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

class AdNetworkAdmob;
class AdNetworkAppLovin;
class AdmobConsentController;
class FetchAdsRemoteSettings;
class InternetPanelManager;

class AdsManager : public engine::Component {
public:
    static constexpr const char* Version = "3.0.0 RX";
    static constexpr const char* firstLaunchKey = "isFirstLaunch";
    static constexpr const char* remoteValuesKey = "RemoteValues";
    static constexpr const char* appVersionKey = "AppVersion";

    enum class BannerWidth : std::int32_t { Full = 0, Half = 1 };
    // The app as the secondary network's app-state notifier reports it.
    enum class AppState { Foreground, Background };

    static inline engine::Handle<AdsManager> Instance;

    bool SkipFirstAppopen = true;
    bool IsForFamily = false;
    bool TestAds = false;
    bool Initialized = false;
    static inline bool AppOpenFlag = false;

    engine::Handle<AdNetworkAdmob> Admob;
    engine::Handle<AdNetworkAppLovin> Applovin;
    engine::Handle<AdmobConsentController> ConsentSettings;
    engine::Handle<InternetPanelManager> InternetPanel;
    engine::Handle<FetchAdsRemoteSettings> RemoteConfig;

    std::string AppID;
    std::string BannerID;
    std::string MrecID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string MaxSDKKey;
    std::string MaxBanner;
    std::string MaxInterstitial;
    std::string MaxRewarded;
    std::string MaxAppOpen;
    glm::vec4 BannerBgColor{0.0f, 0.0f, 0.0f, 1.0f};
    BannerWidth BannerSize = BannerWidth::Full;
    AdScreenPosition BannerPos = AdScreenPosition::Bottom;
    AdScreenPosition MrecPos = AdScreenPosition::BottomLeft;
    std::string PrivacyPolicy;

    bool BannerStatus = false;
    bool MrecStatus = false;
    bool BannerWasActive = false;
    bool MrecWasActive = false;
    std::function<void()> OnMaxBannerLoaded;
    std::function<void()> OnMaxBannerFailed;
    std::function<void()> OnRewardComplete;

    float InterstitialTimer = 0.0f;
    float AppOpenTimer = 0.0f;
    std::int32_t NextAppOpenDelay = 5;
    float RamSize = -1.0f;

    // Start-up.
    void Initialize_AdNetworks();
    [[nodiscard]] bool StartupFinished() const { return startupFinished; }

    // The remote settings in force: the cached record, else the stored copy, else the defaults
    // (stored at once). Writing replaces and stores it.
    [[nodiscard]] static const AdsRemoteSettings& RemoteSettings();
    static void SetRemoteSettings(const AdsRemoteSettings& settings);
    // Forgets the cached record (a new process in tests).
    static void ForgetRemoteSettings() { m_Remote.reset(); }

    [[nodiscard]] static std::int32_t isFirstLaunch();
    static void SetIsFirstLaunch(std::int32_t value);

    // Services.
    static void ApplyConsentSettings();
    void VisitPrivacyPolicy();
    void ReportAnalytics();
    [[nodiscard]] static int GetRamInGB();
    [[nodiscard]] static float GetRamInChunks();
    [[nodiscard]] float Ram();
    [[nodiscard]] static int GetRamInGB(int megabytes);
    [[nodiscard]] static float GetRamInChunks(int megabytes);
    [[nodiscard]] static std::optional<std::string> GetAdvertisingID();

    // Readiness (no load is started).
    [[nodiscard]] bool HasInterstitial() const;
    [[nodiscard]] bool ReadyForNextInterstitial() const;
    [[nodiscard]] bool ReadyForFirstInterstitial() const;
    [[nodiscard]] bool HasRewarded() const;
    [[nodiscard]] bool HasAnyRewarded() const;
    // The mediation network's name of BannerPos.
    [[nodiscard]] std::string MaxBannerPos() const;
    bool MaxShouldInitialize();

    // Banners and medium rectangles.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RepositionBanner(AdScreenPosition pos, BannerWidth width);
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void RepositionMREC(AdScreenPosition newPos);
    void HideAllBanners();
    void ResumeAllBanners();

    // Full-screen ads.
    void ShowInterstitial(const std::string& placementName);
    void ShowInterstitial();
    void ShowInterstitial(std::function<void()> onReward, const std::string& placementName);
    void ShowInterstitial_Static(const std::string& placementName);
    void ShowInterstitial_Static(std::function<void()> onReward, const std::string& placementName);
    void ShowRewarded(std::function<void()> UserReward, const std::string& placementName);
    void InvokeReward();

    void ResetInterstitialTime();
    void ExtendInterstitialTime();
    void ExtendAppOpenTime();
    void ExtendAdsTime();

    // App-open ads.
    void SetAppOpenAutoShow(bool value);
    // Any thread: the app came to the foreground (queues ShowAppOpen) or went to the background.
    static void OnAppStateChanged(AppState state);
    void ShowAppOpen();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Initialize_Routine();
    engine::Routine WaitForInternet();
    engine::Routine Gather_Consent();
    [[nodiscard]] static float Clock();
    void OnMediationBannerLoaded();
    void OnMediationBannerFailed();
    void ShowSecondaryInterstitialPaced();

    static inline std::optional<AdsRemoteSettings> m_Remote;
    bool startupFinished = false;
    std::uint64_t appStateSubscription = 0;
};
