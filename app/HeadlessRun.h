#pragma once
// A run without a window: fixed 1/60 s frames, the bot at the controls, logs on stderr. A
// session of rounds prints one JSON summary per finished round on stdout and returns 0 once
// the last round's results are saved (3 when the frame limit comes first).

#include "device/DeviceHardware.h"
#include "sdk/StandInConfig.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct RunOptions {
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::uint64_t seed = 1;
    long long frames = -1;         // stop after this many frames; negative: run until the session ends
    device::DeviceHardware device; // the device the run plays as (its profile picks quality and frame rate)
    // A session of rounds: 0 keeps the plain run; N plays the tutorial (if due) and N normal
    // rounds, printing one JSON summary per finished round on stdout.
    int rounds = 0;
    bool endThroughMenu = false;  // the session ends through the home button and the main menu
    bool botWatchAds = false;     // the bot takes rewarded offers
    sdk::StandInConfig sdkConfig; // the outside world the stand-in SDKs play (--sdk-config)
    std::string scene;            // the scene to start with (--scene); empty: the splash
};

// The scene a run with these options starts with.
[[nodiscard]] std::string StartScene(const RunOptions& options);

// Returns the process exit code.
[[nodiscard]] int RunHeadless(const RunOptions& options);

} // namespace app
