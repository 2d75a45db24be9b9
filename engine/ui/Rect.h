#pragma once
// An axis-aligned rectangle in canvas units (x right, y up).

#include <glm/glm.hpp>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    [[nodiscard]] glm::vec2 size() const { return max - min; }
    [[nodiscard]] glm::vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, so a rect of no width or height (scaled to zero) holds no point.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

} // namespace engine::ui
