#pragma once
// Where the game keeps its saved data when --data-dir is not given.

#include <filesystem>

namespace app {

// $XDG_DATA_HOME/outfit-arena, else ~/.local/share/outfit-arena, else ./outfit-arena-data.
[[nodiscard]] std::filesystem::path DefaultDataDir();

} // namespace app
