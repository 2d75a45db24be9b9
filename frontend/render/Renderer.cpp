/*
 * Turns the engine's current state into one finished frame. Render draws the camera pictures into
 * their textures, collects the scene and the canvases, then draws the scene, the world canvases
 * and the screen canvases in that order, so later layers land on top. The mesh, texture and text
 * stores are shared by the passes. ReadPixels afterwards copies the result out of the framebuffer.
 */
#include "frontend/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "frontend/scene/ActiveComponents.h"
#include "frontend/scene/SceneCollector.h"
#include "frontend/ui/OverlayCollector.h"
#include "frontend/ui/UiCollector.h"

#include <cstring>

namespace frontend {

// The scene and UI renderers are built from the three stores, so the header must keep declaring
// those stores first.
Renderer::Renderer(FontFiles fonts) : texts(std::move(fonts)), scene(meshes, textures), ui(textures, texts) {}

FrameStats Renderer::Render(engine::Engine& engine, glm::ivec2 viewport, double seconds) {
    const RenderDetail detail =
        RenderDetail::ForQuality(engine.Module<engine::RenderSettings>().QualityLevel());
    // A viewport of zero height gets an aspect of 1 instead of a division by zero.
    const float aspect =
        viewport.y > 0 ? static_cast<float>(viewport.x) / static_cast<float>(viewport.y) : 1.0f;
    // Done ahead of the main pass, so the screen can show pictures drawn in this same frame.
    DrawCameraPictures(engine, detail, seconds);
    const SceneFrame frame = SceneCollector::Collect(engine, aspect, seconds);
    UiFrame overlay = UiCollector::Collect(engine);
    overlay.screenLayers.push_back(OverlayCollector::Collect(engine, viewport));
    scene.Draw(frame, detail, viewport);
    // World canvases need a camera's matrices, so without one they are not drawn, though their
    // elements still count in the statistics below.
    if (frame.view.hasCamera) {
        ui.DrawWorld(overlay.worldLayers, frame.view.projection * frame.view.view, frame.view.cameraPosition);
    }
    ui.DrawScreen(overlay.screenLayers, viewport);
    texts.EndFrame();
    FrameStats stats{frame.opaque.size() + frame.transparent.size(), 0, scene.DrawCalls()};
    for (const auto* layers : {&overlay.screenLayers, &overlay.worldLayers}) {
        for (const UiLayer& layer : *layers) {
            stats.uiElements += layer.elements.size();
        }
    }
    return stats;
}

void Renderer::DrawCameraPictures(engine::Engine& engine, const RenderDetail& detail, double seconds) {
    for (const engine::Camera* camera : ActiveComponents<engine::Camera>(engine)) {
        // An empty texture name marks a camera that draws no picture.
        if (!camera->enabled() || camera->targetTexture.empty()) {
            continue;
        }
        const GlRenderTarget& target = textures.Target(camera->targetTexture, camera->targetSize);
        const glm::vec2 size(target.Size());
        target.Bind();
        // The aspect comes from the picture's own size, not the window's, so the image is not
        // stretched.
        scene.Draw(SceneCollector::CollectFrom(engine, *camera, size.x / size.y, seconds), detail,
                   target.Size());
        GlRenderTarget::Unbind();
    }
}

ImageRgba Renderer::ReadPixels(glm::ivec2 viewport) const {
    ImageRgba bottomUp(viewport.x, viewport.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewport.x, viewport.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    ImageRgba image(viewport.x, viewport.y);
    const std::size_t row = static_cast<std::size_t>(viewport.x) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: at height 720, row 0 comes
    // from row 719.
    for (int y = 0; y < viewport.y; ++y) {
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.pixels.data() + static_cast<std::size_t>(viewport.y - 1 - y) * row, row);
    }
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255; // the window is opaque whatever alpha the blending left
    }
    return image;
}

} // namespace frontend
