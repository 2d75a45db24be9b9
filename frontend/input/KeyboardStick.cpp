/*
 * Keeps a count of held keys per direction and turns the counts into a stick vector, x to the
 * right and y up.
 */
#include "frontend/input/KeyboardStick.h"

#include <algorithm>

namespace frontend {
namespace {

void Count(int& held, bool down) {
    // Stops at zero, so a release that comes after ReleaseAll cannot leave -1, which would swallow
    // the next press.
    held = std::max(0, held + (down ? 1 : -1));
}

} // namespace

bool KeyboardStick::Set(SDL_Scancode key, bool isDown) {
    switch (key) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP:
        Count(up, isDown);
        return true;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN:
        Count(down, isDown);
        return true;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT:
        Count(left, isDown);
        return true;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT:
        Count(right, isDown);
        return true;
    default:
        return false;
    }
}

glm::vec2 KeyboardStick::Axes() const {
    const glm::vec2 axes{static_cast<float>((right > 0) - (left > 0)),
                         static_cast<float>((up > 0) - (down > 0))};
    const float length = glm::length(axes);
    // W with D gives (1, 1) of length 1.41, scaled to about (0.71, 0.71); a single direction stays
    // as it is.
    return length > 1.0f ? axes / length : axes;
}

} // namespace frontend
