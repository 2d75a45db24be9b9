#pragma once
// A sphere collider; its radius grows with the largest of the object's scale factors.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f; // in local units

    [[nodiscard]] physics::Shape WorldShape() const override;
    [[nodiscard]] ShapeSettings LocalShapeSettings() const override;
};

} // namespace engine
