#pragma once
// Where the executable finds its scene data when --content-dir is not given.

#include <filesystem>
#include <optional>

namespace app {

// The first folder that holds the scene data: <prefix>/share/outfit-arena beside an installed
// executable in <prefix>/bin, then a content/ folder beside the executable, then the checkout
// this build tree was made from. Empty when none of them has the data.
[[nodiscard]] std::optional<std::filesystem::path> FindContentDir(const std::filesystem::path& executable);

// The running executable's own path (/proc/self/exe), falling back to argv[0].
[[nodiscard]] std::filesystem::path RunningExecutable(const char* argv0);

} // namespace app
