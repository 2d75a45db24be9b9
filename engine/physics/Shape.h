/*
 * Holds a box, sphere or capsule in one variant, so callers can ask for bounds or a shifted copy
 * without knowing the kind. A default-constructed Shape holds a Box, the first alternative.
 */
#pragma once
// Any collision shape, as a value.

#include "engine/physics/Aabb.h"
#include "engine/physics/Box.h"
#include "engine/physics/Capsule.h"
#include "engine/physics/Sphere.h"

#include <variant>

namespace engine::physics {

using Shape = std::variant<Box, Sphere, Capsule>;

[[nodiscard]] Aabb BoundsOf(const Box& box);
[[nodiscard]] Aabb BoundsOf(const Sphere& sphere);
[[nodiscard]] Aabb BoundsOf(const Capsule& capsule);
[[nodiscard]] Aabb BoundsOf(const Shape& shape);

[[nodiscard]] Capsule Translated(const Capsule& capsule, glm::vec3 offset);
[[nodiscard]] Shape Translated(const Shape& shape, glm::vec3 offset);

} // namespace engine::physics
