/*
 * Offers the overlap test for concrete pairs of shapes and for Shape values whose types are known
 * only at run time. Mixed pairs are accepted in either order.
 */
#pragma once
// Whether two solid shapes share at least one point. Touching counts as overlapping.

#include "engine/physics/Shape.h"

namespace engine::physics {

[[nodiscard]] bool Overlaps(const Box& a, const Box& b);
[[nodiscard]] bool Overlaps(const Box& box, const Sphere& sphere);
[[nodiscard]] bool Overlaps(const Box& box, const Capsule& capsule);
[[nodiscard]] bool Overlaps(const Sphere& a, const Sphere& b);
[[nodiscard]] bool Overlaps(const Sphere& sphere, const Capsule& capsule);
[[nodiscard]] bool Overlaps(const Capsule& a, const Capsule& b);

// The mirrored orders only swap their arguments, so both orders share one implementation and give
// the same answer.
[[nodiscard]] inline bool Overlaps(const Sphere& sphere, const Box& box) {
    return Overlaps(box, sphere);
}
[[nodiscard]] inline bool Overlaps(const Capsule& capsule, const Box& box) {
    return Overlaps(box, capsule);
}
[[nodiscard]] inline bool Overlaps(const Capsule& capsule, const Sphere& sphere) {
    return Overlaps(sphere, capsule);
}

[[nodiscard]] bool Overlaps(const Shape& a, const Shape& b);

} // namespace engine::physics
