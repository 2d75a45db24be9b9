#pragma once
// The view and projection of an engine camera. The engine's axes are +X right, +Y up, +Z
// forward; the view matrix mirrors Z into the GL convention (looking down -Z), so front faces
// wind clockwise on screen.

#include "frontend/scene/SceneFrame.h"

namespace engine {
class Camera;
}

namespace frontend {

class CameraView {
public:
    [[nodiscard]] static SceneView Of(const engine::Camera& camera, float aspect);
};

} // namespace frontend
