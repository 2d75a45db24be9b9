/*
 * Builds the world box from local settings; abs keeps half extents non-negative under a mirrored
 * scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/Transform.h"

namespace engine {

physics::Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    return physics::Box{t.TransformPoint(center), glm::abs(size * t.lossyScale()) * 0.5f, t.rotation()};
}

} // namespace engine
