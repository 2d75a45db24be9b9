#pragma once
// Where the window was, kept between runs in $XDG_CONFIG_HOME/outfit-arena/settings.json
// (else ~/.config/outfit-arena/settings.json):
//   {"version":1,"window":{"width":1280,"height":720,"x":100,"y":80,"fullscreen":false}}
// The size and position are the windowed ones, also while fullscreen. Writes are durable
// (temporary file, fsync, rename); a damaged file is ignored with one warning line and the
// defaults are used, and the next save replaces it.

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>

namespace frontend {

struct WindowPlacement {
    glm::ivec2 size{1280, 720};
    std::optional<glm::ivec2> position; // none: centred
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

class WindowSettings {
public:
    explicit WindowSettings(std::filesystem::path file) : file(std::move(file)) {}

    // $XDG_CONFIG_HOME/outfit-arena/settings.json, else ~/.config/outfit-arena/settings.json.
    [[nodiscard]] static std::filesystem::path DefaultFile();

    // The stored placement, or the defaults when there is none or it is damaged.
    [[nodiscard]] WindowPlacement Load() const;
    // Stores durably; false (with a warning line) when it cannot.
    bool Save(const WindowPlacement& placement) const;

    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

} // namespace frontend
