#include "frontend/platform/SdlSession.h"

#include "engine/Log.h"
#include "frontend/platform/DisplayError.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

namespace frontend {

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); // GLES contexts through EGL, as on phones
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        throw DisplayError(std::string("no display to open the window on (") + SDL_GetError() +
                           "); run it with --headless to play without a window");
    }
    audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audio) {
        engine::Log::Warning(std::string("no audio output (") + SDL_GetError() +
                             "); the game plays silently");
    }
    if (TTF_Init() != 0) {
        const std::string error = TTF_GetError();
        SDL_Quit();
        throw DisplayError("the font library does not start: " + error);
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    SDL_Quit();
}

} // namespace frontend
