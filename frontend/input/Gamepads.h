#pragma once
// The game controllers plugged in, opened as they come and closed as they go. The first one
// steers and rumbles.

#include <SDL.h>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Controller plug events; returns whether the event was one.
    bool Handle(const SDL_Event& event);
    // The first controller's left stick (GamepadStick), zero without one.
    [[nodiscard]] glm::vec2 LeftStick() const;
    // Rumbles the first controller; strengths 0..1.
    void Rumble(float lowFrequency, float highFrequency, int milliseconds) const;
    [[nodiscard]] bool Any() const { return !controllers.empty(); }

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance);

    std::vector<SDL_GameController*> controllers;
};

} // namespace frontend
