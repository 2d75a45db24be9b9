#pragma once
// Base of every collider component: a shape in the object's local space that the physics world
// mirrors into its collision scene while the component is enabled and its object active.
//
// A trigger collider blocks nothing; it reports contacts (OnTriggerEnter / OnTriggerExit) with
// moving bodies: character controllers, path-finding agents and objects with a Rigidbody.
// Taking a collider out of the world (disabling it, deactivating or destroying its object)
// ends its contacts without an exit call.

#include "engine/Component.h"
#include "engine/physics/Shape.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f}; // the shape's centre in the object's local space

    // The shape as it stands in the world now (transform, scale and centre applied).
    [[nodiscard]] virtual physics::Shape WorldShape() const = 0;
    // Every setting of the shape in local space; WorldShape() depends on these and the transform only.
    using ShapeSettings = std::array<float, 8>;
    [[nodiscard]] virtual ShapeSettings LocalShapeSettings() const = 0;
    [[nodiscard]] physics::Aabb bounds() const { return physics::BoundsOf(WorldShape()); }

    // The collider's id in the physics world; 0 until it is first enabled. Ids grow in the
    // order colliders are first enabled, which fixes the order of every query and contact.
    [[nodiscard]] std::uint32_t ColliderId() const { return colliderId; }

protected:
    // A character controller is a moving body whatever its parents hold.
    explicit Collider(bool alwaysMoving = false) : alwaysMovingBody(alwaysMoving) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::uint32_t colliderId = 0;
    bool alwaysMovingBody;
};

} // namespace engine
