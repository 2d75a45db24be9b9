#pragma once
// A camera as data: the renderer draws the scene from its object's transform with these values.

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f}; // the clear colour
    // Empty: the camera draws the screen. Otherwise it draws a picture of this id and size,
    // which images show by naming it as their sprite.
    std::string targetTexture;
    glm::ivec2 targetSize{256, 256};
};

} // namespace engine
