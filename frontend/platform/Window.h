#pragma once
// The game's window with its OpenGL ES 3.0 context: resizable, high-DPI aware (the drawable
// may have more pixels than the window has points), fullscreen on request.

#include "frontend/platform/WindowSettings.h"

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace frontend {

struct WindowOptions {
    std::string title = "Outfit Arena";
    WindowPlacement placement; // size, position (none: centred) and fullscreen at opening
    bool vsync = false;        // the frame pacer paces; vsync only where asked
};

class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] glm::ivec2 DrawableSize() const; // pixels
    [[nodiscard]] glm::ivec2 Size() const;         // points, as mouse events report them
    [[nodiscard]] bool IsFullscreen() const;
    void ToggleFullscreen();
    // The windowed size and position (kept while fullscreen) and the fullscreen state.
    [[nodiscard]] WindowPlacement Placement() const {
        return {windowed.size, windowed.position, IsFullscreen()};
    }
    // Notes the current size and position as the windowed ones unless fullscreen; the window
    // calls it when it was moved or resized.
    void NoteWindowedPlacement();
    void Swap();
    [[nodiscard]] std::uint32_t Id() const;

private:
    // Gives back what the driver's shader compiling left behind: freed heap pages and the
    // compiler's code pages. Shaders are compiled when a new drawing state first shows up, so
    // this runs about once a second rather than once.
    void ShedIdleMemory();

    static constexpr long long trimEvery = 60; // frames
    SDL_Window* window = nullptr;
    void* context = nullptr;
    WindowPlacement windowed;
    long long swaps = 0;
};

} // namespace frontend
