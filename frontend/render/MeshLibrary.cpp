/*
 * Builds every shape at every level of detail and hands out the one asked for. Prepare must have
 * run with a nonzero segment count before Get, which dereferences the stored pointer unchecked.
 */
#include "frontend/render/MeshLibrary.h"

#include "frontend/mesh/MeshFactory.h"

#include <algorithm>

namespace frontend {

void MeshLibrary::Prepare(int fullSegments) {
    if (fullSegments == builtSegments) {
        return;
    }
    for (int level = 0; level < levelCount; ++level) {
        // Coarse levels never exceed the full detail: 24 segments give 6, 10 and 24, while 8 give
        // 6, 8 and 8.
        const int segments = level < levelCount - 1
                                 ? std::min(coarseSegments[static_cast<std::size_t>(level)], fullSegments)
                                 : fullSegments;
        for (int i = 0; i < meshShapeCount; ++i) {
            meshes[static_cast<std::size_t>(level)][static_cast<std::size_t>(i)] =
                std::make_unique<GlMesh>(MeshFactory::Build(static_cast<MeshShape>(i), segments));
        }
    }
    builtSegments = fullSegments;
}

const GlMesh& MeshLibrary::Get(MeshShape shape, int level) const {
    return *meshes[static_cast<std::size_t>(std::clamp(level, 0, levelCount - 1))]
                  [static_cast<std::size_t>(shape)];
}

// Radius 0.5 at distance 20 with focal scale 2 gives 0.05, hence level 1; at distance 5 it gives
// 0.2, hence full detail. The lower bound on distance avoids dividing by zero.
int MeshLibrary::LevelFor(float radius, float distance, float focalScale) {
    // The share of half the screen's height the thing spans.
    const float onScreen = radius * focalScale / std::max(distance, 0.001f);
    if (onScreen < 0.03f) {
        return 0;
    }
    return onScreen < 0.1f ? 1 : levelCount - 1;
}

} // namespace frontend
