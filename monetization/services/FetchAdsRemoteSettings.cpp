/*
 * Carries the remote ad settings from the SDK to AdsManager through a chain of callbacks.
 * Initialize checks dependencies, then InitializeFirebase sets defaults and FetchDataAsync starts
 * the fetch; FetchComplete activates the result and ParseData validates and applies it. Each SDK
 * answer passes through OnMainThread, so the component's state is touched only there. A failed
 * step ends the chain, with no retry here.
 */
#include "monetization/services/FetchAdsRemoteSettings.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SecondAnalytics.h"

#include <cstdio>

namespace {

// Texts of zero to two characters, such as "{}", are ignored without a log line, so a missing or
// empty value is not treated as a rejected one.
constexpr std::size_t shortestValue = 3;

// Runs `step` on the main thread while the fetcher still exists.
void OnMainThread(const engine::Handle<FetchAdsRemoteSettings>& self,
                  std::function<void(FetchAdsRemoteSettings&)> step) {
    // The handle is resolved when the queued work runs, not when it is queued, so a fetcher
    // destroyed in between makes the step a no-op.
    ThreadDispatcher::Enqueue([self, step = std::move(step)] {
        if (FetchAdsRemoteSettings* fetcher = self.Get()) {
            step(*fetcher);
        }
    });
}

std::string FormatFetchTime(double seconds) {
    // Three decimals, so 12.5 gives "12.500"; snprintf cuts a longer text to fit the buffer and
    // still terminates it.
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace

void FetchAdsRemoteSettings::Initialize() {
    // Marks that the chain was started, not that it succeeded; dependencyStatus holds the outcome
    // of the first step.
    hasInitialized = true;
    const engine::Handle<FetchAdsRemoteSettings> self(this);
    GetEngine().Module<sdk::AppServicesApp>().CheckAndFixDependenciesAsync(
        [self](sdk::DependencyStatus status) {
            OnMainThread(self, [status](FetchAdsRemoteSettings& fetcher) {
                fetcher.dependencyStatus = status;
                if (status != sdk::DependencyStatus::Available) {
                    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                       std::string(sdk::DependencyStatusName(status)));
                    return;
                }
                fetcher.InitializeFirebase();
            });
        });
}

void FetchAdsRemoteSettings::InitializeFirebase() {
    GetEngine().Module<sdk::RemoteConfig>().SetDefaultsAsync({});
    FetchDataAsync();
}

void FetchAdsRemoteSettings::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    const engine::Handle<FetchAdsRemoteSettings> self(this);
    GetEngine().Module<sdk::RemoteConfig>().FetchAsync([self](bool completed) {
        OnMainThread(self,
                     [completed](FetchAdsRemoteSettings& fetcher) { fetcher.FetchComplete(completed); });
    });
}

void FetchAdsRemoteSettings::FetchComplete(bool completed) {
    if (!completed) {
        engine::Log::Error("Retrieval hasn't finished.");
        return;
    }
    auto& remote = GetEngine().Module<sdk::RemoteConfig>();
    const sdk::ConfigInfo info = remote.Info();
    // A completed fetch may still have failed, so the recorded status is checked before anything
    // is activated.
    if (info.LastFetchStatus != sdk::FetchStatus::Success) {
        engine::Log::Error(std::string("FetchComplete was unsuccessful\nLastFetchStatus: ") +
                           sdk::LastFetchStatusName(info.LastFetchStatus));
        return;
    }
    const engine::Handle<FetchAdsRemoteSettings> self(this);
    // Fetched values take effect only on activation, so the key is read inside this continuation;
    // the fetch time is copied in from the info read above.
    remote.ActivateAsync([self, fetchTime = info.FetchTime] {
        OnMainThread(self, [fetchTime](FetchAdsRemoteSettings& fetcher) {
            engine::Log::Info("Remote data loaded and ready for use. Last fetch time " +
                              FormatFetchTime(fetchTime) + ".");
            fetcher.ParseData(fetcher.GetEngine().Module<sdk::RemoteConfig>().GetValue(remoteKey));
        });
    });
}

// A value the JSON reader rejects changes nothing: not assigned, not stored, not reported.
void FetchAdsRemoteSettings::ParseData(const std::string& data) {
    if (data.size() < shortestValue) {
        return;
    }
    const auto settings = AdsRemoteSettings::FromJson(data);
    if (!settings) {
        engine::Log::Error("Remote AdsSettings refused: not the settings' JSON form");
        return;
    }
    // Only text that parsed gets here, and the event carries the raw text, not the parsed
    // settings.
    AdsManager::SetRemoteSettings(*settings);
    GetEngine().Module<sdk::SecondAnalytics>().ReportEvent(remoteKey, data);
}
