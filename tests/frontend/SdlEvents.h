#pragma once
// SDL input events as the window's event loop receives them, for driving the input router.

#include <SDL.h>

namespace frontendtest {

inline SDL_Event KeyDown(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = code;
    event.key.keysym.mod = mod;
    return event;
}

inline SDL_Event ControllerButton(SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

} // namespace frontendtest
