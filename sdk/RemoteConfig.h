#pragma once
// Stand-in for the app-services SDK's remote configuration.
//
// Contract
//   Implemented (each call and event an "appServices" traffic line):
//     SetDefaultsAsync(defaults)   call "setDefaults"; the defaults answer keys no fetch set.
//     FetchAsync(done)             call "fetch" (cache expiration zero: the server is always
//                                  asked); `appServices.fetchSeconds` later event
//                                  "fetchCompleted" and `done` on the stand-in thread. The
//                                  status is `appServices.fetch`. The value of "AdsSettings" is
//                                  `appServices.adsSettings`, or the body read from
//                                  `appServices.adsSettingsUrl`: file:// (a local file) or
//                                  http(s):// (see RemoteFetch). A body over 64 KiB, a read
//                                  error, an HTTP error or a timeout make the fetch "Failure".
//     ActivateAsync(done)          call "activate"; the fetched values become the active ones;
//                                  `done` on the stand-in thread.
//     GetValue(key)                the active string value of a key (empty when not set).
//     Info()                       the last fetch status and time.
//   The caller moves each continuation to the main thread itself (ThreadDispatcher), as the
//   SDK's main-thread continuations do. The fetch never runs on the caller's thread.
//   Not implemented: values other than strings, fetch throttling.

#include "engine/EngineModule.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace sdk {

class StandInHost;

enum class FetchStatus { Success, Failure, Pending };

[[nodiscard]] const char* LastFetchStatusName(FetchStatus status);

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    double FetchTime = 0.0; // unscaled clock
};

class RemoteConfig : public engine::EngineModule {
public:
    static constexpr std::size_t maxBodyBytes = 64 * 1024;

    explicit RemoteConfig(engine::Engine& engine);

    void SetDefaultsAsync(std::map<std::string, std::string> defaults);
    void FetchAsync(std::function<void(bool completed)> done);
    void ActivateAsync(std::function<void()> done);
    [[nodiscard]] std::string GetValue(const std::string& key) const;
    [[nodiscard]] ConfigInfo Info() const;

private:
    // On the stand-in thread: the remote "AdsSettings" value, or nothing when the fetch failed.
    [[nodiscard]] std::optional<std::string> FetchAdsSettings(std::string& error) const;

    StandInHost& host;
    mutable std::mutex mutex;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    ConfigInfo info;
};

} // namespace sdk
