#pragma once
// Stand-in for the Android "pick a Wi-Fi network" screen: one fixed action, never an address.
//
// Contract
//   Implemented:
//     Open()   an "android" traffic line "openNetworkSettings" with whether it opened. By the
//              config's `network.settings`: "opens" and "fails" answer so; "system" (the
//              default) starts the desktop's network settings in the window (the first of
//              `gnome-control-center network` and `nm-connection-editor` that starts, without a
//              shell) and fails headless, where there is no screen to show them on.
//   Not implemented: choosing a network; the settings' own windows are the desktop's.

#include "engine/EngineModule.h"

#include <sys/types.h>
#include <vector>

namespace sdk {

class StandInHost;

class NetworkSettings : public engine::EngineModule {
public:
    explicit NetworkSettings(engine::Engine& engine);
    ~NetworkSettings() override;

    // Whether the settings opened.
    bool Open();

private:
    [[nodiscard]] bool StartDesktopSettings();
    void ReapFinished();

    StandInHost& host;
    std::vector<pid_t> programs;
};

} // namespace sdk
