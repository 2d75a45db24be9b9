#pragma once
// Where a ray first enters one shape, within maxDistance. A ray that starts inside a shape does
// not hit it (a camera inside a volume still sees past it), nor does any ray hit a sphere or
// capsule of radius 0. The ray's direction must be unit length; the hit's id is left 0.

#include "engine/physics/Ray.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/Shape.h"

#include <optional>

namespace engine::physics {

[[nodiscard]] std::optional<RayHit> RayCastShape(const Ray& ray, const Box& box, float maxDistance);
[[nodiscard]] std::optional<RayHit> RayCastShape(const Ray& ray, const Sphere& sphere, float maxDistance);
[[nodiscard]] std::optional<RayHit> RayCastShape(const Ray& ray, const Capsule& capsule, float maxDistance);
[[nodiscard]] std::optional<RayHit> RayCastShape(const Ray& ray, const Shape& shape, float maxDistance);

} // namespace engine::physics
