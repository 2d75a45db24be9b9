/*
 * Owns the open SDL controllers, in the order they were opened. The constructor takes those
 * already present, Handle follows plug events, and the stick and rumble calls use the front entry.
 * SDL's controller subsystem must be running before construction and until after destruction.
 */
#include "frontend/input/Gamepads.h"

#include "engine/Log.h"
#include "frontend/input/GamepadStick.h"

#include <algorithm>
#include <string>

namespace frontend {

Gamepads::Gamepads() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        Open(i);
    }
}

Gamepads::~Gamepads() {
    for (SDL_GameController* controller : controllers) {
        SDL_GameControllerClose(controller);
    }
}

void Gamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        controllers.push_back(controller);
        const char* name = SDL_GameControllerName(controller);
        engine::Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
    }
}

void Gamepads::Close(SDL_JoystickID instance) {
    // The handle is closed just before its entry is erased. The order of the others is kept, so if
    // the first controller goes, the next oldest takes over.
    std::erase_if(controllers, [instance](SDL_GameController* controller) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != instance) {
            return false;
        }
        SDL_GameControllerClose(controller);
        return true;
    });
}

bool Gamepads::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // SDL also reports controllers that were present at startup, which the constructor has
        // already opened. Without this check they would be listed and closed twice.
        const bool known = std::ranges::any_of(controllers, [&](SDL_GameController* c) {
            return SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(event.cdevice.which)) ==
                   c;
        });
        if (!known) {
            Open(event.cdevice.which);
        }
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // For a removal, "which" is an instance id, whereas for an addition it is a device index.
        Close(event.cdevice.which);
        return true;
    }
    return false;
}

glm::vec2 Gamepads::LeftStick() const {
    if (controllers.empty()) {
        return glm::vec2(0.0f);
    }
    SDL_GameController* controller = controllers.front();
    return GamepadStick::FromAxes(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                                  SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
}

void Gamepads::Rumble(float lowFrequency, float highFrequency, int milliseconds) const {
    if (controllers.empty()) {
        return;
    }
    // Clamping comes first because converting an out-of-range float to Uint16 is undefined. A
    // value of 0.5 becomes 32767.
    const auto strength = [](float value) {
        return static_cast<Uint16>(std::clamp(value, 0.0f, 1.0f) * 65535.0f);
    };
    // A negative duration would turn into a huge unsigned one, so it is raised to 0.
    SDL_GameControllerRumble(controllers.front(), strength(lowFrequency), strength(highFrequency),
                             static_cast<Uint32>(std::max(milliseconds, 0)));
}

} // namespace frontend
