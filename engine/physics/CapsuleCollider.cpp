/*
 * Builds world capsules from local settings and a transform, for capsule colliders and character
 * controllers alike.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/Transform.h"

namespace engine {

physics::Capsule WorldCapsule(const Transform& t, glm::vec3 center, float height, float radius,
                              CapsuleCollider::Axis axis) {
    const int along = static_cast<int>(axis);
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // The modulo picks the two axes across the capsule: along Y (1) it reads 2 and 0.
    const float radialScale = glm::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float worldRadius = radius * radialScale;
    // Height 2 and radius 0.5 at unit scale give 0.5; a height under two radii gives 0, a sphere.
    const float halfSegment = glm::max(height * scale[along] * 0.5f - worldRadius, 0.0f);
    glm::vec3 localAxis{0.0f};
    localAxis[along] = 1.0f;
    const glm::vec3 worldAxis = glm::normalize(t.rotation() * localAxis);
    const glm::vec3 worldCenter = t.TransformPoint(center);
    return physics::Capsule{worldCenter - worldAxis * halfSegment, worldCenter + worldAxis * halfSegment,
                            worldRadius};
}

physics::Shape CapsuleCollider::WorldShape() const {
    return WorldCapsule(transform(), center, height, radius, direction);
}

} // namespace engine
