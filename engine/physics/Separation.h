#pragma once
// How far a capsule is from a shape, and which way to push it to increase that distance: the
// contact query behind character movement.

#include "engine/physics/Shape.h"

namespace engine::physics {

struct Separation {
    // Gap between the surfaces; negative when they overlap, then -distance is the depth.
    float distance = 0.0f;
    // Unit direction from the shape towards the capsule: moving the capsule by
    // normal * (-distance) ends the overlap.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

[[nodiscard]] Separation SeparationOf(const Capsule& capsule, const Box& box);
[[nodiscard]] Separation SeparationOf(const Capsule& capsule, const Sphere& sphere);
[[nodiscard]] Separation SeparationOf(const Capsule& capsule, const Capsule& other);
[[nodiscard]] Separation SeparationOf(const Capsule& capsule, const Shape& shape);

} // namespace engine::physics
