#pragma once
// A capsule collider: `height` end to end along one local axis (`direction`), `radius` around it.
// The height scales with that axis, the radius with the larger of the other two.

#include "engine/physics/Capsule.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider(Form::Capsule) {}

    float radius = 0.5f;
    float height = 2.0f; // including both caps; never shorter than two radii
    Axis direction = Axis::Y;

    [[nodiscard]] physics::Shape WorldShape() const override;
    [[nodiscard]] ShapeSettings LocalShapeSettings() const override {
        return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0.0f, 0.0f};
    }
    // Whether LocalShapeSettings() would give `settings`, without building it.
    [[nodiscard]] bool HasSettings(const ShapeSettings& settings) const {
        return Holds(settings, 0, center) && Holds(settings, 3, radius) && Holds(settings, 4, height) &&
               Holds(settings, 5, static_cast<float>(direction));
    }
};

// The world capsule of a local one centred at `center` along `axis`, on transform `t`.
[[nodiscard]] physics::Capsule WorldCapsule(const Transform& t, glm::vec3 center, float height, float radius,
                                            CapsuleCollider::Axis axis);

} // namespace engine
