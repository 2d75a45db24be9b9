/*
 * Reads and writes the window placement as a small JSON document. Loading goes from the file's
 * text through Parse, which accepts the document whole or not at all, so a caller gets either a
 * checked placement or the defaults. Saving goes through Serialise and WriteDurably, which fills a
 * temporary file and renames it over the real one. Failures end in a warning and a plain return
 * value.
 */
#include "frontend/platform/WindowSettings.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace frontend {
namespace {

constexpr int version = 1;
constexpr int smallest = 320;
constexpr int largest = 16384;
constexpr int farthest = 100000; // a position beyond this is no screen's

// Gives none for a missing key, for a number with a fraction such as 1280.0, and for one outside
// low to high, both ends included.
std::optional<int> Within(const nlohmann::json& object, const char* key, int low, int high) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_number_integer()) {
        return std::nullopt;
    }
    // Read as 64 bits so that 5000000000 fails the range test instead of wrapping when narrowed to
    // int.
    const auto number = value->get<long long>();
    return number >= low && number <= high ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
}

// The placement a document holds, or none when any part of it is missing or out of range.
std::optional<WindowPlacement> Parse(const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // fails the next test.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || document.value("version", 0) != version) {
        return std::nullopt;
    }
    const auto window = document.find("window");
    if (window == document.end() || !window->is_object()) {
        return std::nullopt;
    }
    const auto width = Within(*window, "width", smallest, largest);
    const auto height = Within(*window, "height", smallest, largest);
    const auto fullscreen = window->find("fullscreen");
    if (!width || !height || fullscreen == window->end() || !fullscreen->is_boolean()) {
        return std::nullopt;
    }
    WindowPlacement placement{{*width, *height}, std::nullopt, fullscreen->get<bool>()};
    // Neither coordinate means centred, which is valid. One alone, or one out of range such as x =
    // 200000, rejects the whole document rather than guessing the other half.
    const bool placed = window->contains("x") || window->contains("y");
    const auto x = Within(*window, "x", -farthest, farthest);
    const auto y = Within(*window, "y", -farthest, farthest);
    if (placed && (!x || !y)) {
        return std::nullopt;
    }
    if (x && y) {
        placement.position = glm::ivec2(*x, *y);
    }
    return placement;
}

std::string Serialise(const WindowPlacement& placement) {
    // The ordered JSON type keeps the keys in insertion order, so the file reads version, then
    // window, with width first.
    nlohmann::ordered_json window{{"width", placement.size.x}, {"height", placement.size.y}};
    if (placement.position) {
        window["x"] = placement.position->x;
        window["y"] = placement.position->y;
    }
    window["fullscreen"] = placement.fullscreen;
    return nlohmann::ordered_json{{"version", version}, {"window", window}}.dump() + "\n";
}

// Either the old file stays or the complete new one replaces it, and the change survives a
// power loss (the file and its folder are synced).
bool WriteDurably(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::error_code status;
    std::filesystem::create_directories(file.parent_path(), status);
    // The temporary file, settings.json.tmp for settings.json, lies in the same folder, because a
    // rename replaces a file in one step only within one file system.
    const std::filesystem::path temporary = std::filesystem::path(file) += ".tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as failure. The sync has to precede the rename, or a power loss could
    // leave the new name on contents that never reached the disk.
    bool written = out >= 0 && ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   ::fsync(out) == 0;
    error = std::strerror(errno);
    // The close stands first in the condition so that the descriptor is closed even after a failed
    // write.
    written = (out >= 0 && ::close(out) == 0) && written;
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        std::filesystem::remove(temporary, status);
        return false;
    }
    // By now the new file is in place, so a folder that cannot be opened does not turn the save
    // into a failure.
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace

std::filesystem::path WindowSettings::DefaultFile() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "outfit-arena" / "settings.json";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".config" / "outfit-arena" / "settings.json";
    }
    return std::filesystem::current_path() / "outfit-arena-settings.json";
}

WindowPlacement WindowSettings::Load() const {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened, as on a first run, gives the defaults without a warning.
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (const auto placement = Parse(text.str())) {
        return *placement;
    }
    engine::Log::Warning("window settings: " + file.string() +
                         " is damaged; the window opens at its default size");
    return {};
}

bool WindowSettings::Save(const WindowPlacement& placement) const {
    std::string error;
    if (WriteDurably(file, Serialise(placement), error)) {
        return true;
    }
    engine::Log::Warning("window settings: cannot write " + file.string() + ": " + error);
    return false;
}

} // namespace frontend
