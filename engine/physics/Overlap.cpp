/*
 * Tells whether two shapes overlap for pairs of box, sphere and capsule. Two boxes are compared by
 * their projections on a set of axes. In the other pairs a sphere stands for its centre and a
 * capsule for its axis segment, and the distance between the closest points is held against the
 * radius or the sum of both. The Shape version picks the matching function by the types held at
 * run time.
 */
#include "engine/physics/Overlap.h"

#include "engine/physics/ClosestPoints.h"

#include <array>

namespace engine::physics {
namespace {

// Compares squares to spare the square root, so `distance` must not be negative: -2 would pass for
// 2.
bool WithinDistance(glm::vec3 p, glm::vec3 q, float distance) {
    const glm::vec3 d = p - q;
    return glm::dot(d, d) <= distance * distance;
}

// Radius of the box's projection onto `axis`.
float ProjectedRadius(const glm::mat3& axes, glm::vec3 halfExtents, glm::vec3 axis) {
    // `axis` need not be unit length: this radius and the centre distance it is compared with grow
    // by the same factor.
    return glm::abs(glm::dot(axes[0], axis)) * halfExtents.x +
           glm::abs(glm::dot(axes[1], axis)) * halfExtents.y +
           glm::abs(glm::dot(axes[2], axis)) * halfExtents.z;
}

// Cross products of nearly parallel edges are skipped: the face axes already decide those cases.
constexpr float degenerateAxisSquared = 1e-6f;

} // namespace

// Separating axis test: two boxes are apart exactly when their projections are apart on one of
// the 3 + 3 face normals or the 9 cross products of edge directions.
bool Overlaps(const Box& a, const Box& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const glm::vec3 between = b.center - a.center;

    std::array<glm::vec3, 15> candidates{};
    std::size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        candidates[count++] = axesA[i];
        candidates[count++] = axesB[i];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(axesA[i], axesB[j]);
            if (glm::dot(axis, axis) > degenerateAxisSquared) {
                candidates[count++] = axis;
            }
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const glm::vec3 axis = candidates[k];
        const float reach =
            ProjectedRadius(axesA, a.halfExtents, axis) + ProjectedRadius(axesB, b.halfExtents, axis);
        // One axis with a gap settles it. The strict comparison lets touching boxes overlap: with
        // half extents of 1 and centres 2 apart along x, reach is 2 and 2 > 2 is false.
        if (glm::abs(glm::dot(between, axis)) > reach) {
            return false;
        }
    }
    return true;
}

bool Overlaps(const Box& box, const Sphere& sphere) {
    return WithinDistance(internal::ClosestPointOnBox(box, sphere.center), sphere.center, sphere.radius);
}

bool Overlaps(const Box& box, const Capsule& capsule) {
    const auto closest = internal::ClosestPointsOfSegmentAndBox(box, capsule.pointA, capsule.pointB);
    return closest.distanceSquared <= capsule.radius * capsule.radius;
}

bool Overlaps(const Sphere& a, const Sphere& b) {
    return WithinDistance(a.center, b.center, a.radius + b.radius);
}

bool Overlaps(const Sphere& sphere, const Capsule& capsule) {
    const glm::vec3 onAxis = internal::ClosestPointOnSegment(sphere.center, capsule.pointA, capsule.pointB);
    return WithinDistance(onAxis, sphere.center, sphere.radius + capsule.radius);
}

bool Overlaps(const Capsule& a, const Capsule& b) {
    const auto closest = internal::ClosestPointsOfSegments(a.pointA, a.pointB, b.pointA, b.pointB);
    return WithinDistance(closest.onFirst, closest.onSecond, a.radius + b.radius);
}

// Each pairing of held types needs its own overload, the mirrored ones in the header included; a
// pairing without one would convert back to Shape and call this function again.
bool Overlaps(const Shape& a, const Shape& b) {
    return std::visit([](const auto& first, const auto& second) { return Overlaps(first, second); }, a, b);
}

} // namespace engine::physics
