/*
 * Computes world-aligned bounds for each shape kind and makes shifted copies of shapes. The
 * overloads taking a Shape use std::visit to reach the one for the shape held.
 */
#include "engine/physics/Shape.h"

#include <type_traits>

namespace engine::physics {

Aabb BoundsOf(const Box& box) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    glm::vec3 extent{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // Each box axis adds its absolute reach along the world axes. Half extents (2, 1, 1)
        // turned 45 degrees about z reach 0.707 * 2 + 0.707 * 1 = 2.12 along x.
        extent += glm::abs(axes[axis]) * box.halfExtents[axis];
    }
    return {box.center - extent, box.center + extent};
}

Aabb BoundsOf(const Sphere& sphere) {
    return {sphere.center - glm::vec3(sphere.radius), sphere.center + glm::vec3(sphere.radius)};
}

Aabb BoundsOf(const Capsule& capsule) {
    const glm::vec3 r(capsule.radius);
    return {glm::min(capsule.pointA, capsule.pointB) - r, glm::max(capsule.pointA, capsule.pointB) + r};
}

Aabb BoundsOf(const Shape& shape) {
    // Every alternative needs its own overload: without one, `s` would convert back to a Shape and
    // this call would recurse.
    return std::visit([](const auto& s) { return BoundsOf(s); }, shape);
}

Capsule Translated(const Capsule& capsule, glm::vec3 offset) {
    return {capsule.pointA + offset, capsule.pointB + offset, capsule.radius};
}

Shape Translated(const Shape& shape, glm::vec3 offset) {
    return std::visit(
        [offset](auto s) -> Shape {
            if constexpr (std::is_same_v<decltype(s), Capsule>) {
                return Translated(s, offset);
            } else {
                s.center += offset;
                return s;
            }
        },
        shape);
}

} // namespace engine::physics
