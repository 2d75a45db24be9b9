#pragma once
// Draws UI layers: images as their fill triangles (tinted, with their sprite), texts from the
// text cache laid out in their rect by alignment. Screen layers draw over everything in
// screen pixels; world layers draw in the 3D view, depth-tested but not hiding each other.
// All the triangles of a pass go to the GPU in one upload: rewriting a buffer between draws
// makes a software rasterizer finish the pending ones first. Vertices carry their colour and
// are placed on the CPU, so neighbours with the same picture share one draw call.

#include "frontend/gl/GlProgram.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/ui/TextCache.h"
#include "frontend/ui/UiFrame.h"

#include <span>

namespace frontend {

class UiRenderer {
public:
    UiRenderer(TextureLibrary& textures, TextCache& texts);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void DrawScreen(const std::vector<UiLayer>& layers, glm::ivec2 viewport);
    // World canvases read the right way round from either side (see UiLayer).
    void DrawWorld(const std::vector<UiLayer>& layers, const glm::mat4& viewProjection,
                   glm::vec3 cameraPosition);

    // Where a text of `size` pixels-in-canvas-units sits in `rect` for the alignment.
    [[nodiscard]] static engine::ui::Rect PlaceText(const engine::ui::Rect& rect, glm::vec2 size,
                                                    engine::ui::TextAnchor alignment);

    // Whether triangles with these vertices in clip space lie wholly outside the view.
    [[nodiscard]] static bool OutOfView(std::span<const glm::vec4> clipPositions);

private:
    struct PackedVertex {
        glm::vec4 position; // clip space
        glm::vec4 color;
        glm::vec2 uv;
    };
    struct Batch {
        const GlTexture* texture; // nullptr: plain colour
        GLint first;
        GLsizei count;
    };

    void AddLayer(const UiLayer& layer, const glm::mat4& placement, float textPixelsPerUnit);
    void AddImage(const UiElement& element, const glm::mat4& placement);
    void AddLabel(const UiElement& element, const glm::mat4& placement, float pixelsPerUnit);
    // Triangles wholly outside the view are left out: they would only be clipped away.
    void Add(const std::vector<UiVertex>& triangles, const glm::mat4& placement, glm::vec4 color,
             const GlTexture* texture);
    // Uploads what was added, draws it and starts a new pass.
    void Flush();

    TextureLibrary& textures;
    TextCache& texts;
    GlProgram plain;    // colour only
    GlProgram textured; // colour times the batch's texture
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    std::vector<PackedVertex> vertices;
    std::vector<glm::vec4> placed; // the clip-space corners of the shape being added
    std::vector<Batch> batches;
};

} // namespace frontend
