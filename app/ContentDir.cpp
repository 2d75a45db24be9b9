/*
 * Locates the scene data by probing a fixed list of folders, most of them derived from the
 * executable's path, and finds that path itself.
 */
#include "app/ContentDir.h"

#include "oa/BuildPaths.h"

#include <array>
#include <system_error>

namespace app {
namespace {

// A folder holds the scene data when the first scene's file is in it.
bool HoldsContent(const std::filesystem::path& dir) {
    std::error_code error;
    // The error code overload returns false instead of throwing, so an unreadable candidate just
    // gives way to the next.
    return std::filesystem::is_regular_file(dir / "shell" / "splash.json", error);
}

} // namespace

std::optional<std::filesystem::path> FindContentDir(const std::filesystem::path& executable) {
    const std::filesystem::path besides = executable.parent_path();
    // Order decides: for /opt/game/bin/outfit-arena, /opt/game/share/outfit-arena wins over
    // /opt/game/bin/content.
    const std::array candidates{
        besides.parent_path() / "share" / "outfit-arena",
        besides / "content",
        std::filesystem::path(OA_CONTENT_DIR),
    };
    for (const auto& candidate : candidates) {
        if (HoldsContent(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::filesystem::path RunningExecutable(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self;
    }
    return std::filesystem::absolute(argv0 ? argv0 : "", error);
}

} // namespace app
