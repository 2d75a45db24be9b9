/*
 * Turns the local centre and radius into a world-space sphere, using the largest absolute scale
 * factor: scale (1, -3, 2) makes radius 0.5 into 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/Transform.h"

namespace engine {

physics::Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    return physics::Sphere{t.TransformPoint(center), radius * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

Collider::ShapeSettings SphereCollider::LocalShapeSettings() const {
    return {center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f, 0.0f};
}

} // namespace engine
