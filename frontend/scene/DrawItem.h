#pragma once
// One mesh to draw this frame, as the collector found it in the scene: the GPU side needs
// nothing else.

#include "frontend/mesh/MeshShape.h"

#include <glm/glm.hpp>
#include <string>

namespace frontend {

struct DrawItem {
    MeshShape shape = MeshShape::Box;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    std::string texture; // empty: plain colour
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    bool castShadows = true;
};

} // namespace frontend
