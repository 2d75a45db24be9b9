#pragma once
// Everything the 3D pass draws in one frame: the view, the fog and the meshes, opaque ones
// and see-through ones (material alpha below 1), the latter sorted far to near.

#include "frontend/scene/DrawItem.h"

#include <glm/glm.hpp>
#include <vector>

namespace frontend {

struct FogState {
    bool enabled = false;
    int mode = 0; // 0 linear, 1 exponential, 2 exponential squared
    glm::vec3 color{0.5f};
    float start = 0.0f;
    float end = 300.0f;
    float density = 0.01f;
};

struct SceneView {
    bool hasCamera = false; // without a camera only the clear colour and the overlay show
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec4 clearColor{0.05f, 0.05f, 0.08f, 1.0f};
    float farClip = 1000.0f;
};

struct SceneFrame {
    SceneView view;
    FogState fog;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<glm::vec3> characterFeet; // where each character stands, for blob shadows
};

} // namespace frontend
