#pragma once
// The procedural meshes on the GPU, rebuilt when the detail (segments) changes.

#include "frontend/gl/GlMesh.h"
#include "frontend/mesh/MeshShape.h"

#include <array>
#include <memory>

namespace frontend {

class MeshLibrary {
public:
    void Prepare(int segments);
    [[nodiscard]] const GlMesh& Get(MeshShape shape) const {
        return *meshes[static_cast<std::size_t>(shape)];
    }

private:
    int builtSegments = 0;
    std::array<std::unique_ptr<GlMesh>, meshShapeCount> meshes;
};

} // namespace frontend
