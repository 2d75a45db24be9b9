/*
 * Turns a camera's transform and lens settings into the matrices and clear colour a frame is drawn
 * with, clamping the lens values so the projection stays finite.
 */
#include "frontend/scene/CameraView.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace frontend {

SceneView CameraView::Of(const engine::Camera& camera, float aspect) {
    const engine::Transform& transform = camera.gameObject().transform;
    const glm::mat4 world =
        glm::translate(glm::mat4(1.0f), transform.position()) * glm::mat4_cast(transform.rotation());
    SceneView view;
    view.hasCamera = true;
    // The Z flip stays on the left because it acts on eye coordinates, after the inverse.
    view.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
    const float nearClip = std::max(camera.nearClipPlane, 0.001f);
    // A near plane of 0.3 with a far plane of 0.1 gives a far plane of 0.303.
    view.farClip = std::max(camera.farClipPlane, nearClip * 1.01f);
    const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    view.projection = glm::perspective(fov, std::max(aspect, 0.01f), nearClip, view.farClip);
    view.cameraPosition = transform.position();
    view.clearColor = camera.backgroundColor;
    return view;
}

} // namespace frontend
