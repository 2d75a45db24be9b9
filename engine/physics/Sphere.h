#pragma once
// A sphere in world space.

#include <glm/glm.hpp>

namespace engine::physics {

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

} // namespace engine::physics
