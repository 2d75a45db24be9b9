#pragma once
// A character controller: a vertical capsule collider that moves only when told to (Move) and
// slides along the static colliders in its way. No gravity is applied. A disabled controller
// neither moves nor takes part in contacts.

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

class CharacterController final : public Collider {
public:
    // A character controller is a moving body whatever its parents hold.
    CharacterController() : Collider(Form::Character) {}
    float height = 2.0f; // including both caps
    float radius = 0.5f;

    // Moves the object by `motion` (world units) as far as the static colliders let it, sliding
    // along them. Returns which parts of the capsule touched something; nothing moves while the
    // controller is disabled or its object inactive.
    physics::CollisionFlags Move(glm::vec3 motion);

    [[nodiscard]] physics::CollisionFlags collisionFlags() const { return lastFlags; }
    [[nodiscard]] bool isGrounded() const {
        return physics::HasFlag(lastFlags, physics::CollisionFlags::Below);
    }
    // The last move divided by the frame time it happened in (zero for a paused frame).
    [[nodiscard]] glm::vec3 velocity() const { return lastVelocity; }

    [[nodiscard]] physics::Shape WorldShape() const override;
    [[nodiscard]] ShapeSettings LocalShapeSettings() const override {
        return {center.x, center.y, center.z, radius, height, 0.0f, 0.0f, 0.0f};
    }
    // Whether LocalShapeSettings() would give `settings`, without building it.
    [[nodiscard]] bool HasSettings(const ShapeSettings& settings) const {
        return Holds(settings, 0, center) && Holds(settings, 3, radius) && Holds(settings, 4, height);
    }

private:
    physics::CollisionFlags lastFlags = physics::CollisionFlags::None;
    glm::vec3 lastVelocity{0.0f};
};

} // namespace engine
