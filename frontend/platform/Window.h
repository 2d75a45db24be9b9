#pragma once
// The game's window with its OpenGL ES 3.0 context: resizable, high-DPI aware (the drawable
// may have more pixels than the window has points), fullscreen on request.

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace frontend {

struct WindowOptions {
    std::string title = "Outfit Arena";
    int width = 1280;
    int height = 720;
    bool vsync = false; // the frame pacer paces; vsync only where asked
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
    void Swap();
    [[nodiscard]] std::uint32_t Id() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace frontend
