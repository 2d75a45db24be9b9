#pragma once
// A capsule in world space: every point within `radius` of the segment pointA-pointB.
// A character's capsule is vertical, with pointA the lower end.

#include <glm/glm.hpp>

namespace engine::physics {

struct Capsule {
    glm::vec3 pointA{0.0f, -0.5f, 0.0f}; // centre of one end cap
    glm::vec3 pointB{0.0f, 0.5f, 0.0f};  // centre of the other end cap
    float radius = 0.5f;
};

// The vertical capsule of a character standing with its feet at `feet`.
[[nodiscard]] inline Capsule StandingCapsule(glm::vec3 feet, float height, float radius) {
    const float capCenter = radius;
    const float topCenter = glm::max(height - radius, capCenter);
    return Capsule{feet + glm::vec3(0.0f, capCenter, 0.0f), feet + glm::vec3(0.0f, topCenter, 0.0f), radius};
}

} // namespace engine::physics
