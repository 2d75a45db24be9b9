#pragma once
// What varies between the copies of one mesh in an instanced draw: placement, colour and the
// matrix that turns the mesh's normals into world space (the inverse transpose of the model's
// linear part). Read by the mesh program's INSTANCED variant as vertex attributes 3..10.

#include <glm/glm.hpp>

namespace frontend {

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::mat3 normalMatrix{1.0f};
};

} // namespace frontend
