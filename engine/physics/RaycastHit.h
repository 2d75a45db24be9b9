#pragma once
// What a ray cast of the physics world hit.

#include "engine/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RaycastHit {
    Handle<Collider> collider; // empty once that collider is destroyed
    glm::vec3 point{0.0f};     // where the ray entered it
    glm::vec3 normal{0.0f};    // unit surface normal there, facing the ray's origin
    float distance = 0.0f;     // from the ray's origin to `point`
};

} // namespace engine
