#pragma once
// Stand-in for the app-services SDK's application object: the dependency check that must pass
// before its analytics (and later its remote configuration) may be used.
//
// Contract
//   Implemented:
//     CheckAndFixDependenciesAsync(continuation)
//         an "appServices" call "checkDependencies"; `appServices.dependencySeconds` later the
//         stand-in thread raises "dependencyCheckCompleted" with the configured
//         `appServices.dependencies` status and runs the continuation there (a worker thread,
//         not the main thread).
//   Not implemented here: remote configuration and its main-thread continuations.

#include "engine/EngineModule.h"
#include "sdk/ConfigRule.h"

#include <functional>
#include <optional>
#include <string_view>

namespace sdk {

class StandInHost;

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

[[nodiscard]] std::string_view DependencyStatusName(DependencyStatus status);
[[nodiscard]] std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

class AppServicesApp : public engine::EngineModule {
public:
    explicit AppServicesApp(engine::Engine& engine);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);

    [[nodiscard]] static ConfigKey ConfigSection();

private:
    StandInHost& host;
};

} // namespace sdk
