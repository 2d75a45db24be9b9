/*
 * Moves the controller by what the physics world allows, then records the flags and velocity of
 * that move for later reads.
 */
#include "engine/physics/CharacterController.h"

#include "engine/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

physics::CollisionFlags CharacterController::Move(glm::vec3 motion) {
    if (!isActiveAndEnabled()) {
        return physics::CollisionFlags::None;
    }
    const physics::MoveResult result = GetEngine().Module<PhysicsWorld>().MoveCharacter(*this, motion);
    transform().SetPosition(transform().position() + result.motion);
    const float frameTime = Time::deltaTime();
    // Uses the motion achieved, not the one asked for: 0.1 units in 0.02 seconds is 5 units per
    // second.
    lastVelocity = frameTime > 0.0f ? result.motion / frameTime : glm::vec3(0.0f);
    lastFlags = result.flags;
    return lastFlags;
}

physics::Shape CharacterController::WorldShape() const {
    return WorldCapsule(transform(), center, height, radius, CapsuleCollider::Axis::Y);
}

} // namespace engine
