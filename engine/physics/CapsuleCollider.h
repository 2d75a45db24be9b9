#pragma once
// A capsule collider: `height` end to end along one local axis (`direction`), `radius` around it.
// The height scales with that axis, the radius with the larger of the other two.

#include "engine/physics/Capsule.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius = 0.5f;
    float height = 2.0f; // including both caps; never shorter than two radii
    Axis direction = Axis::Y;

    [[nodiscard]] physics::Shape WorldShape() const override;
    [[nodiscard]] ShapeSettings LocalShapeSettings() const override;
};

// The world capsule of a local one centred at `center` along `axis`, on transform `t`.
[[nodiscard]] physics::Capsule WorldCapsule(const Transform& t, glm::vec3 center, float height, float radius,
                                            CapsuleCollider::Axis axis);

} // namespace engine
