#pragma once
// A box collider: `size` along the object's local axes, scaled and turned with the object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Form::Box) {}

    glm::vec3 size{1.0f}; // full edge lengths in local space

    [[nodiscard]] physics::Shape WorldShape() const override;
    [[nodiscard]] ShapeSettings LocalShapeSettings() const override {
        return {center.x, center.y, center.z, size.x, size.y, size.z, 0.0f, 0.0f};
    }
    // Whether LocalShapeSettings() would give `settings`, without building it.
    [[nodiscard]] bool HasSettings(const ShapeSettings& settings) const {
        return Holds(settings, 0, center) && Holds(settings, 3, size);
    }
};

} // namespace engine
