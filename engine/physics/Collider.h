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
#include <cstring>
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

    // The concrete kind of collider, fixed at construction. The physics world compares the
    // settings of every collider before each query; knowing the kind lets it read them inline.
    enum class Form : std::uint8_t { Box, Sphere, Capsule, Character };
    [[nodiscard]] Form form() const { return shapeForm; }

protected:
    explicit Collider(Form form) : shapeForm(form) {}
    // Whether `settings` holds `value` bit for bit from index `at` on.
    template <class T>
    [[nodiscard]] static bool Holds(const ShapeSettings& settings, std::size_t at, const T& value) {
        static_assert(sizeof(T) % sizeof(float) == 0);
        return at + sizeof(T) / sizeof(float) <= settings.size() &&
               std::memcmp(&settings[at], &value, sizeof(T)) == 0;
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::uint32_t colliderId = 0;
    Form shapeForm;
};

} // namespace engine
