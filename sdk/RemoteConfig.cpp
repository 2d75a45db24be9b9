/*
 * Keeps string settings in three maps: the caller's defaults, the fetched values, and the active
 * values that lookups try first. A fetch fills only the second, so a new value stays invisible to
 * GetValue until ActivateAsync copies it across. Both finish in callbacks scheduled on the host,
 * and the mutex guards the maps and the fetch info shared with callers on other threads.
 */
#include "sdk/RemoteConfig.h"

#include "engine/Engine.h"
#include "sdk/RemoteFetch.h"
#include "sdk/StandInHost.h"

namespace sdk {
namespace {

constexpr const char* adsSettingsKey = "AdsSettings";
constexpr double fetchTimeoutSeconds = 10.0;

} // namespace

const char* LastFetchStatusName(FetchStatus status) {
    switch (status) {
    case FetchStatus::Success:
        return "Success";
    case FetchStatus::Failure:
        return "Failure";
    case FetchStatus::Pending:
        return "Pending";
    }
    return "Pending";
}

RemoteConfig::RemoteConfig(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

void RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> values) {
    host.Call("appServices", "setDefaults", {{"defaults", values}});
    std::lock_guard lock(mutex);
    defaults = std::move(values);
}

// With an address set, an empty result means failure and `error` says why; without one the
// configured text is returned and `error` is left untouched.
std::optional<std::string> RemoteConfig::FetchAdsSettings(std::string& error) const {
    const std::string url = host.Config().Value("appServices.adsSettingsUrl").get<std::string>();
    if (url.empty()) {
        return host.Config().Value("appServices.adsSettings").get<std::string>();
    }
    FetchedBody fetched = FetchBody(url, maxBodyBytes, fetchTimeoutSeconds);
    error = fetched.error;
    return fetched.body;
}

void RemoteConfig::FetchAsync(std::function<void(bool completed)> done) {
    host.Call("appServices", "fetch", {{"cacheExpiration", 0}});
    const double latency = host.Config().Value("appServices.fetchSeconds").get<double>();
    host.Schedule(latency, "appServices", [this, done = std::move(done)] {
        // The outcome is read when the callback runs, not at the call; a word other than Success
        // or Failure counts as Pending.
        const std::string configured = host.Config().Value("appServices.fetch").get<std::string>();
        FetchStatus status = configured == "Success"   ? FetchStatus::Success
                             : configured == "Failure" ? FetchStatus::Failure
                                                       : FetchStatus::Pending;
        std::string error;
        std::optional<std::string> value;
        if (status == FetchStatus::Success) {
            value = FetchAdsSettings(error);
            if (!value) {
                status = FetchStatus::Failure;
            }
        }
        {
            // Locked only after the body was read, which can take seconds over HTTP, so GetValue
            // and Info are not held up meanwhile.
            std::lock_guard lock(mutex);
            info = {status, host.Now()};
            // A failed fetch keeps the value of an earlier one, and a later activation still
            // applies it.
            if (value) {
                fetched[adsSettingsKey] = *value;
            }
        }
        TrafficLog::Fields fields = {{"status", LastFetchStatusName(status)}};
        if (!error.empty()) {
            fields["error"] = error;
        }
        host.Event("appServices", "fetchCompleted", fields);
        if (done) {
            // False only for Pending: a failed fetch also counts as completed, so the caller must
            // look at Info() to tell it from success.
            done(status != FetchStatus::Pending);
        }
    });
}

void RemoteConfig::ActivateAsync(std::function<void()> done) {
    host.Call("appServices", "activate");
    host.Schedule(0.0, "appServices", [this, done = std::move(done)] {
        {
            std::lock_guard lock(mutex);
            for (const auto& [key, value] : fetched) {
                active[key] = value;
            }
        }
        host.Event("appServices", "activated");
        if (done) {
            done();
        }
    });
}

std::string RemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex);
    if (const auto it = active.find(key); it != active.end()) {
        return it->second;
    }
    const auto fallback = defaults.find(key);
    return fallback == defaults.end() ? std::string() : fallback->second;
}

ConfigInfo RemoteConfig::Info() const {
    std::lock_guard lock(mutex);
    return info;
}

} // namespace sdk
