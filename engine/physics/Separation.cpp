#include "engine/physics/Separation.h"

#include "engine/physics/ClosestPoints.h"

#include <array>
#include <limits>

namespace engine::physics {
namespace {

constexpr float coincident = 1e-12f;

// From two nearest points, one on the capsule's axis and one on the other shape's core.
// `fallback` is the push direction when the points coincide.
Separation FromNearestPoints(glm::vec3 onCapsuleAxis, glm::vec3 onOther, float radii, glm::vec3 fallback) {
    const glm::vec3 between = onCapsuleAxis - onOther;
    const float lengthSquared = glm::dot(between, between);
    if (lengthSquared <= coincident) {
        return {-radii, fallback};
    }
    const float length = glm::sqrt(lengthSquared);
    return {length - radii, between / length};
}

// When the capsule's axis passes through the box, the nearest points say nothing about the
// way out. Then the separating axes of a segment and a box (the box's face normals and the
// segment crossed with each of them) give the shortest push that separates the projections.
Separation DeepBoxSeparation(const Capsule& capsule, const Box& box) {
    const glm::mat3 boxAxes = glm::mat3_cast(box.rotation);
    const glm::vec3 segment = capsule.pointB - capsule.pointA;
    std::array<glm::vec3, 6> axes{};
    std::size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        axes[count++] = boxAxes[i];
    }
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 cross = glm::cross(segment, boxAxes[i]);
        if (glm::dot(cross, cross) > 1e-6f * glm::dot(segment, segment)) {
            axes[count++] = glm::normalize(cross);
        }
    }
    Separation best{-std::numeric_limits<float>::infinity(), boxAxes[1]};
    const glm::vec3 capsuleMiddle = 0.5f * (capsule.pointA + capsule.pointB);
    for (std::size_t k = 0; k < count; ++k) {
        const glm::vec3 axis = axes[k];
        const float boxReach = glm::abs(glm::dot(boxAxes[0], axis)) * box.halfExtents.x +
                               glm::abs(glm::dot(boxAxes[1], axis)) * box.halfExtents.y +
                               glm::abs(glm::dot(boxAxes[2], axis)) * box.halfExtents.z;
        const float capsuleReach = 0.5f * glm::abs(glm::dot(segment, axis)) + capsule.radius;
        const float offset = glm::dot(capsuleMiddle - box.center, axis);
        const float gap = glm::abs(offset) - boxReach - capsuleReach;
        if (gap > best.distance) {
            best = {gap, offset >= 0.0f ? axis : -axis};
        }
    }
    return best;
}

} // namespace

Separation SeparationOf(const Capsule& capsule, const Box& box) {
    const auto nearest = internal::ClosestPointsOfSegmentAndBox(box, capsule.pointA, capsule.pointB);
    if (nearest.distanceSquared <= coincident) {
        return DeepBoxSeparation(capsule, box);
    }
    return FromNearestPoints(nearest.onSegment, nearest.onBox, capsule.radius, {});
}

Separation SeparationOf(const Capsule& capsule, const Sphere& sphere) {
    const glm::vec3 onAxis = internal::ClosestPointOnSegment(sphere.center, capsule.pointA, capsule.pointB);
    const glm::vec3 sideways = internal::AnyPerpendicular(capsule.pointB - capsule.pointA);
    return FromNearestPoints(onAxis, sphere.center, capsule.radius + sphere.radius, sideways);
}

Separation SeparationOf(const Capsule& capsule, const Capsule& other) {
    const auto nearest =
        internal::ClosestPointsOfSegments(capsule.pointA, capsule.pointB, other.pointA, other.pointB);
    const glm::vec3 ownAxis = capsule.pointB - capsule.pointA;
    const glm::vec3 across = glm::cross(ownAxis, other.pointB - other.pointA);
    const glm::vec3 fallback =
        glm::dot(across, across) > coincident ? glm::normalize(across) : internal::AnyPerpendicular(ownAxis);
    return FromNearestPoints(nearest.onFirst, nearest.onSecond, capsule.radius + other.radius, fallback);
}

Separation SeparationOf(const Capsule& capsule, const Shape& shape) {
    return std::visit([&](const auto& s) { return SeparationOf(capsule, s); }, shape);
}

} // namespace engine::physics
