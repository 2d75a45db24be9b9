#pragma once
// Builds the procedural meshes. `segments` is the number of steps around round shapes (at
// least 3; the renderer picks it from the quality level); flat shapes ignore it.

#include "frontend/mesh/MeshData.h"
#include "frontend/mesh/MeshShape.h"

namespace frontend {

class MeshFactory {
public:
    [[nodiscard]] static MeshData Build(MeshShape shape, int segments);

    [[nodiscard]] static MeshData Box();
    [[nodiscard]] static MeshData Sphere(int segments);
    [[nodiscard]] static MeshData Cylinder(int segments);
    [[nodiscard]] static MeshData Capsule(int segments);
    [[nodiscard]] static MeshData Cone(int segments);
    [[nodiscard]] static MeshData Plane();
    [[nodiscard]] static MeshData Quad();
};

} // namespace frontend
