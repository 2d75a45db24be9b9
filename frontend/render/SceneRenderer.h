#pragma once
// The 3D pass: clears to the camera's colour, draws the opaque meshes near to far (so hidden
// pixels are rejected before shading) lit by one sun and a sky/ground ambient, the textured
// cut-out ones after them, flattens shadow casters onto the ground (planar shadows, stencilled
// so overlaps do not darken twice), then the see-through meshes far to near; fog on all of it.

#include "frontend/render/MeshLibrary.h"
#include "frontend/render/MeshProgram.h"
#include "frontend/render/RenderDetail.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/scene/SceneFrame.h"

#include <vector>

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
    void Use(const MeshProgram& variant, const SceneFrame& frame);
    void DrawItem(const frontend::DrawItem& item, bool lit);
    void DrawItems(const std::vector<const frontend::DrawItem*>& items, const SceneFrame& frame);
    void DrawShadows(const SceneFrame& frame, ShadowDetail detail);

    MeshLibrary& meshes;
    TextureLibrary& textures;
    MeshProgram plain;
    MeshProgram cutout;
    const MeshProgram* current = nullptr;
    glm::mat4 viewProjection{1.0f}; // of the frame being drawn
    glm::vec3 eye{0.0f};
    float focalScale = 1.0f;
};

} // namespace frontend
