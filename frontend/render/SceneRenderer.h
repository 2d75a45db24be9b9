#pragma once
// The 3D pass: clears to the camera's colour, draws the opaque meshes lit by one sun and a
// sky/ground ambient, flattens shadow casters onto the ground (planar shadows, stencilled so
// overlaps do not darken twice), then the see-through meshes far to near; fog on all of it.

#include "frontend/gl/GlProgram.h"
#include "frontend/render/MeshLibrary.h"
#include "frontend/render/RenderDetail.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/scene/SceneFrame.h"

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer(MeshLibrary& meshes, TextureLibrary& textures);

    void Draw(const SceneFrame& frame, const RenderDetail& detail, glm::ivec2 viewport);

    // The direction towards the sun (unit length).
    [[nodiscard]] static glm::vec3 LightDirection();
    // Flattens world points onto the plane y = height along the sun's rays.
    [[nodiscard]] static glm::mat4 ShadowProjection(float height);

private:
    void SetFrameUniforms(const SceneFrame& frame) const;
    void DrawItem(const frontend::DrawItem& item, bool lit);
    void DrawShadows(const SceneFrame& frame, ShadowDetail detail);

    MeshLibrary& meshes;
    TextureLibrary& textures;
    GlProgram program;
    struct Locations {
        GLint model, normalMatrix, view, projection, uvScale, uvOffset, color, texture, useTexture, lit,
            lightDirection, skyColor, groundColor, fogMode, fogColor, fogParams;
    } at{};
};

} // namespace frontend
