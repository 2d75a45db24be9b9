#pragma once
// The outside world of a run: the stand-in SDKs' configuration (--sdk-config FILE) and their
// start right after the engine is created.

#include "sdk/StandInConfig.h"
#include "sdk/StandInHost.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// The configuration in `file` (empty: every default). A refused file prints one line naming the
// key and gives nothing; the caller exits with 2.
[[nodiscard]] std::optional<sdk::StandInConfig> ReadSdkConfig(const std::string& file);

// Configures the engine's stand-in host for the run's mode and switches the engine log on or
// off from the stored logs flag, before anything else of the game runs.
void StartOutsideServices(engine::Engine& engine, const sdk::StandInConfig& config, sdk::StandInMode mode);

} // namespace app
