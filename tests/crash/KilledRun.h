#pragma once
// One life of the game in a child process: started headless on a data folder and killed with
// SIGKILL once a given number of changes (file creations, writes, renames) happened in that folder,
// plus a few microseconds, so the kill lands at any step of a save or a log append.

#include <filesystem>
#include <string>

namespace crash {

struct KilledRunOptions {
    std::string app;
    std::filesystem::path dataDir;
    unsigned long long seed = 0;
    int changesBeforeKill = 1;
    int extraMicroseconds = 0;
};

struct KilledRunResult {
    enum class End { Killed, ExitedCleanly, Failed };
    End end = End::Failed;
    std::string why; // for Failed: how the game ended by itself
};

[[nodiscard]] KilledRunResult RunAndKill(const KilledRunOptions& options);

} // namespace crash
