#pragma once
// A sphere collider; its radius grows with the largest of the object's scale factors.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Form::Sphere) {}

    float radius = 0.5f; // in local units

    [[nodiscard]] physics::Shape WorldShape() const override;
    [[nodiscard]] ShapeSettings LocalShapeSettings() const override {
        return {center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    // Whether LocalShapeSettings() would give `settings`, without building it.
    [[nodiscard]] bool HasSettings(const ShapeSettings& settings) const {
        return Holds(settings, 0, center) && Holds(settings, 3, radius);
    }
};

} // namespace engine
