#pragma once
// A run in a window: the player's input (or the bot's, with --bot), real-time frames paced at
// the target frame rate. With a screenshot file it runs fixed 1/60 s frames without input or
// sound, writes frame N (--frames) as a PNG and exits.

#include "app/HeadlessRun.h"

#include <filesystem>

namespace app {

struct WindowRunOptions {
    RunOptions run;
    bool bot = false;
    std::filesystem::path screenshot; // empty: no screenshot
    std::filesystem::path frameTimes; // empty: none; else each frame's work time and the time since the
                                      // previous frame started, in ms, one frame a line
};

// Returns the process exit code; without a display it says so in one line.
[[nodiscard]] int RunWindow(const WindowRunOptions& options);

} // namespace app
