/*
 * Runs the ads start-up as one coroutine and holds the settings and device facts it depends on.
 * Initialize_AdNetworks starts Initialize_Routine once, which waits for a connection, gathers
 * consent, passes the consent on and only then starts the networks, followed by Firebase and the
 * analytics report. Remote settings are kept in memory and mirrored as JSON in the preferences, so
 * the last stored values serve the next run. The remaining helpers measure memory, open the
 * privacy policy and fetch the advertising id.
 */
#include "monetization/ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/FirstCopyWins.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/SystemInfo.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AdmobConsentController.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FetchAdsRemoteSettings.h"
#include "monetization/services/FirebaseManager.h"
#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/MobileToast.h"
#include "monetization/services/MonetizationLogger.h"
#include "oa/Version.h"
#include "sdk/AppStateNotifier.h"
#include "sdk/Attribution.h"
#include "sdk/BVMonetization.h"
#include "sdk/MediationSdk.h"
#include "sdk/UrlOpener.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Used between the start-up steps and as the polling interval while offline. Six of these pauses
// lie in Initialize_Routine, so start-up takes at least about 6 s, plus the waits for a connection
// and for consent.
constexpr float stepPauseSeconds = 1.0f;

engine::PrefsStore& Prefs() {
    return engine::Engine::Current().Prefs();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

float AdsManager::Clock() {
    return static_cast<float>(engine::Time::time());
}

void AdsManager::Awake() {
    // A later copy stops here and leaves the log switch to the instance that was kept.
    if (!engine::KeepFirstCopy(*this, Instance)) {
        return;
    }
    AdConstants::ApplyLogsSwitch();
}

// The desktop has no screen sleep to switch off; the dispatcher must exist before any network
// is started.
void AdsManager::Start() {
    ThreadDispatcher::Initialize();
}

void AdsManager::OnDestroy() {
    // Zero means not subscribed, so a copy that never ran the start-up has nothing to release.
    if (appStateSubscription != 0) {
        GetEngine().Module<sdk::AppStateNotifier>().Unsubscribe(appStateSubscription);
        appStateSubscription = 0;
    }
}

// Start-up.

void AdsManager::Initialize_AdNetworks() {
    if (Initialized) {
        MonetizationLogger::LogError(std::string("Ads v") + Version + " already Initialized");
        return;
    }
    // Set before the coroutine starts, so a second call is refused even while start-up is still in
    // progress.
    Initialized = true;
    if (InternetPanel) {
        InternetPanel->Initialize();
    }
    StartCoroutine(Initialize_Routine());
    MonetizationLogger::Log(std::string("Initializing Ads v") + Version);
}

// The order matters: consent must be gathered before ApplyConsentSettings reads it, and that must
// run before either network starts, so that neither begins without the player's choice. Each
// optional service is skipped when it is not assigned.
engine::Routine AdsManager::Initialize_Routine() {
    if (!AdConstants::InternetAvailable()) {
        co_await WaitForInternet();
    }
    if (RemoteConfig) {
        RemoteConfig->Initialize();
    }
    co_await engine::WaitForSecondsRealtime(stepPauseSeconds);
    co_await Gather_Consent();
    co_await engine::WaitForSecondsRealtime(stepPauseSeconds);
    ApplyConsentSettings();
    co_await engine::WaitForSecondsRealtime(stepPauseSeconds);
    if (Admob) {
        Admob->Initialize();
    }
    // The id doubles as a guard against a second subscription and is what OnDestroy later hands
    // back.
    if (appStateSubscription == 0) {
        appStateSubscription = GetEngine().Module<sdk::AppStateNotifier>().Subscribe([](bool foreground) {
            OnAppStateChanged(foreground ? AppState::Foreground : AppState::Background);
        });
    }
    co_await engine::WaitForSecondsRealtime(stepPauseSeconds);
    if (MaxShouldInitialize() && Applovin) {
        Applovin->Initialize();
    }
    co_await engine::WaitForSecondsRealtime(stepPauseSeconds);
    FirebaseManager::Initialize();
    co_await engine::WaitForSecondsRealtime(stepPauseSeconds);
    ReportAnalytics();
    // Written only at the very end, so a start-up that was cut short leaves the stored value as it
    // was.
    SetIsFirstLaunch(1);
    startupFinished = true;
}

engine::Routine AdsManager::WaitForInternet() {
    // Pauses before the first check, because the caller has just found the connection missing.
    // There is no time limit: start-up stays here until one appears.
    do {
        co_await engine::WaitForSecondsRealtime(stepPauseSeconds);
    } while (!AdConstants::InternetAvailable());
}

engine::Routine AdsManager::Gather_Consent() {
    if (!ConsentSettings) {
        co_return;
    }
    ConsentSettings->GatherConsent(TestAds, IsForFamily, [](const std::optional<std::string>& error) {
        // The result may arrive at any moment, so it is copied and logged from the main thread. It
        // does not steer the coroutine, which relies on the checks below.
        ThreadDispatcher::Enqueue([error] {
            if (error) {
                MonetizationLogger::LogError(*error);
            } else {
                MonetizationLogger::Log("Consent is gathered with status : " +
                                        AdmobConsentController::ConsentStatusName());
            }
        });
    });
    // When consent already permits ads there is no need to hold up start-up for the form.
    if (ConsentSettings->CanInitializeAds()) {
        co_return;
    }
    co_await ConsentSettings->WaitForConsentForm();
}

// Remote settings.

const AdsRemoteSettings& AdsManager::RemoteSettings() {
    // The preferences are read once; afterwards the copy in memory answers until SetRemoteSettings
    // replaces it.
    if (m_Remote) {
        return *m_Remote;
    }
    engine::PrefsStore& prefs = Prefs();
    std::string json;
    if (prefs.HasKey(remoteValuesKey)) {
        json = prefs.GetString(remoteValuesKey, "");
        // A damaged stored copy falls back to the defaults rather than stopping the game.
        m_Remote = AdsRemoteSettings::FromJson(json).value_or(AdsRemoteSettings{});
    } else {
        // On the first run the defaults are also stored, so later runs find a saved copy.
        m_Remote = AdsRemoteSettings{};
        json = m_Remote->ToJson();
        prefs.SetString(remoteValuesKey, json);
    }
    engine::Log::Info("Local RemoteValues : " + json);
    return *m_Remote;
}

void AdsManager::SetRemoteSettings(const AdsRemoteSettings& settings) {
    // Memory and preferences are updated together, so the new values apply at once and survive a
    // restart.
    m_Remote = settings;
    const std::string json = settings.ToJson();
    Prefs().SetString(remoteValuesKey, json);
    engine::Log::Info("Cloud RemoteValues : " + json);
}

std::int32_t AdsManager::isFirstLaunch() {
    // Despite the name, 0 is the value before any start-up has finished and 1 the value
    // afterwards.
    return Prefs().GetInt(firstLaunchKey, 0);
}

void AdsManager::SetIsFirstLaunch(std::int32_t value) {
    Prefs().SetInt(firstLaunchKey, value);
}

// Services.

void AdsManager::ApplyConsentSettings() {
    engine::Engine& engine = engine::Engine::Current();
    const bool personalized = AdmobConsentController::isPersonalized();
    sdk::PartnerSharingSettings sharing;
    // The attribution service receives the answers as the texts 1 and 0. One personalisation
    // decision fills both the ad_personalization and ad_user_data entries and is also given to the
    // mediation SDK.
    sharing.partnerOptions["google_dma"] = {{"eea", AdmobConsentController::isEurArea() ? "1" : "0"},
                                            {"ad_personalization", personalized ? "1" : "0"},
                                            {"ad_user_data", personalized ? "1" : "0"}};
    engine.Module<sdk::Attribution>().TrackThirdPartySharing(sharing);
    FirebaseManager::UpdateConsentStatus();
    engine.Module<sdk::MediationSdk>().SetOption("hasUserConsent", personalized);
    MonetizationLogger::Log("Applying Consent Settings.");
}

void AdsManager::ReportAnalytics() {
    const bool personalized = AdmobConsentController::isPersonalized();
    MonetizationLogger::Log(std::string("isPersonalized = ") + TrueFalse(personalized) +
                            ", isEurArea = " + TrueFalse(AdmobConsentController::isEurArea()));
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"Monetization", "PersonalizedAds", TrueFalse(personalized),
                                         AdmobConsentController::ConsentStatusName()});
    engine::PrefsStore& prefs = Prefs();
    // Everything below is sent once per game version, while the personalisation event above goes
    // out on every start-up. The comparison uses the game's version, but the event carries the ads
    // version.
    if (prefs.GetString(appVersionKey, "") == OA_VERSION) {
        return;
    }
    prefs.SetString(appVersionKey, OA_VERSION);
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "Version", Version});
    char chunks[16];
    // %g drops trailing zeros, so 5.7 is sent as 5.7 and 4.0 as 4. The value is at most 8, so the
    // buffer has room to spare.
    std::snprintf(chunks, sizeof chunks, "%g", static_cast<double>(GetRamInChunks()));
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"MemorySize", chunks, std::to_string(GetRamInGB())});
}

// Rounds up to whole gigabytes within 1 to 8: 5800 MB exceeds 5 * 1024 = 5120 but not 6144, giving
// 6. Zero gives 1, and anything above 7168 gives 8.
int AdsManager::GetRamInGB(int megabytes) {
    constexpr int mbPerGb = 1024;
    constexpr int most = 8;
    for (int gb = 1; gb < most; ++gb) {
        if (megabytes <= gb * mbPerGb) {
            return gb;
        }
    }
    return most;
}

float AdsManager::GetRamInChunks(int megabytes) {
    // 102.4 MB is a tenth of a gigabyte. 5800 MB is 56.6 tenths, rounded up to 57, which gives
    // 5.7; 12000 MB would give 11.8 and is capped at 8.
    const float tenths = std::ceil(static_cast<float>(megabytes) / 102.4f);
    return std::clamp(tenths / 10.0f, 0.0f, 8.0f);
}

int AdsManager::GetRamInGB() {
    return GetRamInGB(engine::SystemInfo::SystemMemorySizeMB());
}

float AdsManager::GetRamInChunks() {
    return GetRamInChunks(engine::SystemInfo::SystemMemorySizeMB());
}

float AdsManager::Ram() {
    // A negative size means not measured yet, so the system is asked once. Unlike GetRamInChunks
    // the result is not capped: 12000 MB stays 11.8.
    if (RamSize < 0.0f) {
        RamSize = std::ceil(static_cast<float>(engine::SystemInfo::SystemMemorySizeMB()) / 102.4f) / 10.0f;
    }
    return RamSize;
}

void AdsManager::VisitPrivacyPolicy() {
    // Moved ahead before the address is checked, so the delay applies even when only the toast
    // appears. At clock 100 with a delay of 30 the timer becomes 130.
    AppOpenTimer = Clock() + static_cast<float>(NextAppOpenDelay);
    if (PrivacyPolicy.empty()) {
        MobileToast::Show("PrivacyPolicy is missing!", false);
        return;
    }
    GetEngine().Module<sdk::UrlOpener>().Open(PrivacyPolicy);
}

std::optional<std::string> AdsManager::GetAdvertisingID() {
    // Being static, this can be called with no engine running; the answer is then no id instead of
    // an access to a missing engine.
    if (!engine::Engine::HasCurrent()) {
        return std::nullopt;
    }
    return engine::Engine::Current().Module<sdk::BVMonetization>().getAdvertisingId();
}
