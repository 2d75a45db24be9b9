#include "frontend/platform/StartErrorBox.h"

#include <SDL.h>
#include <cstdlib>

namespace frontend {

void ShowStartError(const std::string& title, const std::string& message) {
    // Without a display there is nowhere to show the box, and probing for one only adds the
    // display libraries' own complaints to the one line already printed.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace frontend
