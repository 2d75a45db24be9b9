#pragma once
// A run without a window: fixed 1/60 s frames, the bot at the controls, logs on stderr.

#include "device/DeviceSpec.h"

#include <cstdint>
#include <filesystem>

namespace app {

struct RunOptions {
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::uint64_t seed = 1;
    long long frames = -1; // stop after this many frames; negative: run until the session ends
    device::DeviceSpec device; // the device the run plays as (its profile picks quality and frame rate)
};

// Returns the process exit code.
[[nodiscard]] int RunHeadless(const RunOptions& options);

} // namespace app
