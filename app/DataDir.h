#pragma once
// Where the game keeps its saved data when --data-dir is not given, and the check a data
// directory must pass before a run starts.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// $XDG_DATA_HOME/outfit-arena, else ~/.local/share/outfit-arena, else ./outfit-arena-data.
[[nodiscard]] std::filesystem::path DefaultDataDir();

// Creates the directory if needed and proves that a save can be written there (a file written,
// synced and renamed, then removed). Returns one line naming the directory and why it cannot be
// used, or nothing when it can.
[[nodiscard]] std::optional<std::string> UnusableDataDir(const std::filesystem::path& dir);

} // namespace app
