#pragma once
// Where a ray first enters a shape.

#include <cstdint>
#include <glm/glm.hpp>

namespace engine::physics {

struct RayHit {
    std::uint32_t id = 0;   // the shape record hit; 0 from the single-shape tests
    glm::vec3 point{0.0f};  // on the shape's surface
    float distance = 0.0f;  // from the ray origin to `point`
    glm::vec3 normal{0.0f}; // unit surface normal at `point`, facing the ray origin's side
};

} // namespace engine::physics
