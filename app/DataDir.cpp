/*
 * Picks the default save folder from the environment and tests a chosen folder by doing a real
 * write in it.
 */
#include "app/DataDir.h"

#include "engine/io/FileIo.h"
#include "engine/io/Files.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would become relative.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "outfit-arena";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "outfit-arena";
    }
    return std::filesystem::current_path() / "outfit-arena-data";
}

std::optional<std::string> UnusableDataDir(const std::filesystem::path& dir) {
    const std::string named = "the data directory " + engine::io::Quoted(dir);
    std::error_code status;
    // Tested first to give a plainer message than a failed folder creation. If the status cannot
    // be read, exists() returns false and CreateFolders() decides.
    if (std::filesystem::exists(dir, status) && !std::filesystem::is_directory(dir, status)) {
        return named + " is a file, not a folder";
    }
    if (auto error = engine::io::CreateFolders(dir)) {
        return named + " cannot be created (" + *error + ")";
    }
    const std::filesystem::path probe = dir / ".write-check";
    if (auto error = engine::io::ReplaceFileAtomically(probe, "ok\n")) {
        return named + " cannot be written (" + *error + ")";
    }
    engine::io::FileIo::Current().Unlink(probe.c_str());
    return std::nullopt;
}

} // namespace app
