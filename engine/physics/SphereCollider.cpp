/*
 * Puts the sphere into world space; abs makes a mirrored scale of (-3, 1, 2) triple the radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/Transform.h"

namespace engine {

physics::Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    return physics::Sphere{t.TransformPoint(center), radius * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

} // namespace engine
