/*
 * Simulates the SDK's dependency check, with its result and latency taken from configuration, and
 * declares the "appServices" config section. One table of status names serves the accepted config
 * values, the parsing of the configured one and the text in the traffic log.
 */
#include "sdk/AppServicesApp.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <array>

namespace sdk {
namespace {

// Positions must follow the order of DependencyStatus, since the enum is cast to an index and
// back; a misplaced name would silently report another status.
constexpr std::array<std::string_view, 8> statusNames{
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
    "UnavailableUpdating", "UnavailableOther",
};

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    return statusNames[static_cast<size_t>(status)];
}

// Matching is exact and case-sensitive, and an unknown name gives an empty result.
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name) {
    for (size_t i = 0; i < statusNames.size(); ++i) {
        if (statusNames[i] == name) {
            return static_cast<DependencyStatus>(i);
        }
    }
    return std::nullopt;
}

ConfigKey AppServicesApp::ConfigSection() {
    return {
        "appServices",
        ConfigRule::Object({
            {"dependencies", ConfigRule::OneOf({statusNames.begin(), statusNames.end()}), "Available",
             "result of the dependency check"},
            {"dependencySeconds", ConfigRule::Number(0, 3600), 0.5, "how long the dependency check takes"},
            {"fetch", ConfigRule::OneOf({"Success", "Failure", "Pending"}), "Success",
             "status of every remote-configuration fetch"},
            {"fetchSeconds", ConfigRule::Number(0, 3600), 1.0, "how long a remote-configuration fetch takes"},
            {"adsSettings", ConfigRule::Text(), "", "the remote \"AdsSettings\" value (empty: not set remotely)"},
            {"adsSettingsUrl", ConfigRule::Text(), "",
             "an http(s):// or file:// address the \"AdsSettings\" value is fetched from at each fetch"},
        }),
        nlohmann::json::object(), "the app-services SDK"};
}

AppServicesApp::AppServicesApp(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

void AppServicesApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    host.Call("appServices", "checkDependencies");
    // Dereferencing without a check relies on ConfigSection restricting this key to the names in
    // the same table.
    const auto status =
        *DependencyStatusFromName(host.Config().Value("appServices.dependencies").get<std::string>());
    const double latency = host.Config().Value("appServices.dependencySeconds").get<double>();
    // Status and latency are read when the check starts, so a configuration change during the wait
    // does not affect its result.
    host.Schedule(latency, "appServices", [this, status, continuation = std::move(continuation)] {
        host.Event("appServices", "dependencyCheckCompleted", {{"status", DependencyStatusName(status)}});
        if (continuation) {
            continuation(status);
        }
    });
}

} // namespace sdk
