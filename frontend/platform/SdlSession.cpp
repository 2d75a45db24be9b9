#include "frontend/platform/SdlSession.h"

#include "engine/Log.h"
#include "frontend/platform/DisplayError.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

namespace frontend {

namespace {

// Without a display SDL falls back to drivers that draw nowhere; a player would see nothing while
// the game plays on. Those drivers are used only when asked for by name (SDL_VIDEODRIVER).
void RefuseInvisibleVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        SDL_Quit();
        throw DisplayError("no display to open the window on (only SDL's \"" + name +
                           "\" video driver, which shows nothing); run it with --headless to play without a window");
    }
}

} // namespace

SdlSession::SdlSession() {
    // No SDL_HINT_VIDEO_X11_FORCE_EGL: on X11, SDL makes the GL ES context through GLX where GLX
    // offers ES profiles and through EGL where not. Mesa's software rasterizer presents a GLX
    // window through shared memory (MIT-SHM); through EGL it writes every frame, 3.7 MB at
    // 1280 x 720, down the X socket.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        throw DisplayError(std::string("no display to open the window on (") + SDL_GetError() +
                           "); run it with --headless to play without a window");
    }
    RefuseInvisibleVideo();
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
