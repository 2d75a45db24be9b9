#pragma once
// A ray: origin and unit direction.

#include <glm/glm.hpp>

namespace engine::physics {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

} // namespace engine::physics
