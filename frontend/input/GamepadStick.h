#pragma once
// A game controller's stick as joystick values: raw axes (-32768..32767, y down) to -1..1 with
// y up, a round dead zone, and the rest rescaled so the values start at 0 past the dead zone.

#include <cstdint>
#include <glm/glm.hpp>

namespace frontend {

struct GamepadStick {
    static constexpr float deadZone = 0.2f;

    [[nodiscard]] static glm::vec2 FromAxes(std::int16_t x, std::int16_t y);
};

} // namespace frontend
