#pragma once
// The procedural meshes on the GPU at three levels of detail: coarse for things far away or
// small on screen (and for shadows), medium, and the full detail of the quality level. Rebuilt
// when the full detail changes.

#include "frontend/gl/GlMesh.h"
#include "frontend/mesh/MeshShape.h"

#include <array>
#include <memory>

namespace frontend {

class MeshLibrary {
public:
    static constexpr int levelCount = 3;
    static constexpr std::array<int, 2> coarseSegments{6, 10}; // levels 0 and 1

    void Prepare(int fullSegments);
    // Level 0 coarse .. levelCount - 1 full detail.
    [[nodiscard]] const GlMesh& Get(MeshShape shape, int level = levelCount - 1) const;

    // The level for a thing of `radius` at `distance` from the eye, with the projection's
    // focal scale (1 / tan of half the vertical field of view).
    [[nodiscard]] static int LevelFor(float radius, float distance, float focalScale);

private:
    int builtSegments = 0;
    std::array<std::array<std::unique_ptr<GlMesh>, meshShapeCount>, levelCount> meshes;
};

} // namespace frontend
