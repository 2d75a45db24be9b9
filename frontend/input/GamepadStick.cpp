/*
 * Normalises both axes, flips y, then applies the dead zone to the length of the vector, which
 * keeps its direction.
 */
#include "frontend/input/GamepadStick.h"

#include <algorithm>

namespace frontend {

glm::vec2 GamepadStick::FromAxes(std::int16_t x, std::int16_t y) {
    const glm::vec2 raw{std::max(static_cast<float>(x) / 32767.0f, -1.0f),
                        -std::max(static_cast<float>(y) / 32767.0f, -1.0f)};
    const float length = glm::length(raw);
    if (length <= deadZone) {
        return glm::vec2(0.0f);
    }
    // A length of 0.6 gives 0.4 / 0.8 = 0.5. The cap is for diagonals, whose raw length can exceed
    // 1.
    const float scaled = std::min((length - deadZone) / (1.0f - deadZone), 1.0f);
    return raw / length * scaled;
}

} // namespace frontend
