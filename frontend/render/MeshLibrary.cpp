#include "frontend/render/MeshLibrary.h"

#include "frontend/mesh/MeshFactory.h"

namespace frontend {

void MeshLibrary::Prepare(int segments) {
    if (segments == builtSegments) {
        return;
    }
    for (int i = 0; i < meshShapeCount; ++i) {
        meshes[static_cast<std::size_t>(i)] =
            std::make_unique<GlMesh>(MeshFactory::Build(static_cast<MeshShape>(i), segments));
    }
    builtSegments = segments;
}

} // namespace frontend
