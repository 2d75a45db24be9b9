#pragma once
// A GL ES 3.0 context on SDL's offscreen video driver (EGL, Mesa's software rasterizer where
// there is no GPU), for tests that look at drawn pixels. Usable() is false where no such
// context can be made; such tests skip.

#include "frontend/gl/Gl.h"
#include "frontend/image/ImageRgba.h"

#include <SDL.h>
#include <cstring>

namespace frontendtest {

class OffscreenGl {
public:
    explicit OffscreenGl(glm::ivec2 size) : size(size) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (!KeepDriverLoaded() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        window = CreateGlWindow(size);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
    }
    ~OffscreenGl() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    [[nodiscard]] bool Usable() const { return context != nullptr; }

    // The pixels of the back buffer, bottom row first.
    [[nodiscard]] frontend::ImageRgba Read() const {
        frontend::ImageRgba image(size.x, size.y);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }

    const glm::ivec2 size;

private:
    static SDL_Window* CreateGlWindow(glm::ivec2 size) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        return SDL_CreateWindow("test", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }

    // One hidden GL window lives until the process ends, so the GL driver stays loaded as it
    // does in the game: unloading it after each test would leave what the driver keeps in its
    // own globals looking like leaks to the leak checker.
    static bool KeepDriverLoaded() {
        static const bool loaded =
            SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && CreateGlWindow({1, 1}) != nullptr;
        return loaded;
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace frontendtest
