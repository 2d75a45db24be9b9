#pragma once
// A box in world space: centre, half extents along its own axes, and its orientation.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics {

struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};                // half the size along each local axis, >= 0
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // local axes to world axes; identity = axis aligned
};

} // namespace engine::physics
