#pragma once
// The 3D pass: clears to the camera's colour, draws the opaque meshes near to far (so hidden
// pixels are rejected before shading) lit by one sun and a sky/ground ambient, the textured
// cut-out ones after them, flattens shadow casters onto the ground (planar shadows, stencilled
// so overlaps do not darken twice), then the see-through meshes far to near; fog on all of it.
// Opaque plain meshes and shadows are drawn instanced, one call per mesh and level of detail;
// the same frame drawn one call per mesh gives the same picture (SetInstancing(false)).

#include "frontend/render/InstanceBatches.h"
#include "frontend/render/MeshLibrary.h"
#include "frontend/render/MeshProgram.h"
#include "frontend/render/RenderDetail.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/scene/SceneFrame.h"

#include <optional>
#include <vector>

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer(MeshLibrary& meshes, TextureLibrary& textures);

    void Draw(const SceneFrame& frame, const RenderDetail& detail, glm::ivec2 viewport);
    // One draw call per mesh instead of one per mesh and level of detail (for comparison).
    void SetInstancing(bool on) { instancing = on; }
    // The draw calls of the latest frame.
    [[nodiscard]] int DrawCalls() const { return drawCalls; }

    // The direction towards the sun (unit length).
    [[nodiscard]] static glm::vec3 LightDirection();
    // Flattens world points onto the plane y = height along the sun's rays.
    [[nodiscard]] static glm::mat4 ShadowProjection(float height);

private:
    struct Placed {
        int level = 0;
        MeshInstance instance;
    };

    void Use(const MeshProgram& variant, const SceneFrame& frame);
    // Where and at which detail an item is drawn; nothing when it is out of view or flat.
    [[nodiscard]] std::optional<Placed> Place(const glm::mat4& model, glm::vec4 color) const;
    void DrawOne(MeshShape shape, const Placed& placed, bool lit);
    void DrawItem(const frontend::DrawItem& item, bool lit);
    void DrawItems(const std::vector<const frontend::DrawItem*>& items, const SceneFrame& frame);
    void DrawOpaque(const std::vector<const frontend::DrawItem*>& order, const SceneFrame& frame);
    // Shadows go through `Shadow`, which batches them or draws them at once.
    void DrawShadows(const SceneFrame& frame, ShadowDetail detail);
    void Shadow(MeshShape shape, int level, const glm::mat4& model);

    MeshLibrary& meshes;
    TextureLibrary& textures;
    MeshProgram plain;
    MeshProgram cutout;
    MeshProgram instanced;
    InstanceBatches batches;
    bool instancing = true;
    int drawCalls = 0;
    const MeshProgram* current = nullptr;
    glm::mat4 viewProjection{1.0f}; // of the frame being drawn
    glm::vec3 eye{0.0f};
    float focalScale = 1.0f;
};

} // namespace frontend
