#include "app/OutsideServices.h"

#include "engine/Engine.h"
#include "monetization/ads/AdConstants.h"
#include "sdk/Connectivity.h"

#include <iostream>

namespace app {

std::optional<sdk::StandInConfig> ReadSdkConfig(const std::string& file) {
    if (file.empty()) {
        return sdk::StandInConfig();
    }
    try {
        return sdk::StandInConfig::Load(file);
    } catch (const sdk::ConfigError& error) {
        std::cerr << "outfit-arena: --sdk-config " << error.what() << "\n";
        return std::nullopt;
    }
}

void StartOutsideServices(engine::Engine& engine, const sdk::StandInConfig& config, sdk::StandInMode mode) {
    AdConstants::ApplyLogsSwitch();
    engine.Module<sdk::StandInHost>().Configure(config, mode);
    // The device's network runs its script from the start, whether or not anything asks yet.
    (void)engine.Module<sdk::Connectivity>();
}

} // namespace app
