#pragma once
// A box collider: `size` along the object's local axes, scaled and turned with the object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f}; // full edge lengths in local space

    [[nodiscard]] physics::Shape WorldShape() const override;
    [[nodiscard]] ShapeSettings LocalShapeSettings() const override;
};

} // namespace engine
