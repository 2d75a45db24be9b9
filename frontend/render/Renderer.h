#pragma once
// Draws one frame of whatever the engine's scene holds: the 3D pass from the active camera,
// world-space canvases in it, then the screen canvases on top; first, the pictures of cameras
// that draw into one. The quality level of the
// render settings picks the detail (RenderDetail). Needs a current GL ES 3.0 context.

#include "frontend/render/MeshLibrary.h"
#include "frontend/render/RenderDetail.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/render/UiRenderer.h"
#include "frontend/ui/TextCache.h"

namespace engine {
class Engine;
}

namespace frontend {

struct FrameStats {
    std::size_t meshes = 0;
    std::size_t uiElements = 0;
    int sceneDrawCalls = 0;
};

class Renderer {
public:
    explicit Renderer(FontFiles fonts);

    FrameStats Render(engine::Engine& engine, glm::ivec2 viewport, double seconds);
    // Instanced drawing of the scene's meshes (on by default); the picture is the same.
    void SetInstancing(bool on) { scene.SetInstancing(on); }
    // The pixels of the frame just drawn, top row first.
    [[nodiscard]] ImageRgba ReadPixels(glm::ivec2 viewport) const;

private:
    // Cameras that draw pictures (a polaroid's photo) draw them before the screen.
    void DrawCameraPictures(engine::Engine& engine, const RenderDetail& detail, double seconds);

    MeshLibrary meshes;
    TextureLibrary textures;
    TextCache texts;
    SceneRenderer scene;
    UiRenderer ui;
};

} // namespace frontend
