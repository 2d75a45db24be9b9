#pragma once
// Gathers the copies of each mesh of one pass and draws every mesh's copies with one instanced
// draw call: a software rasterizer pays mostly per call, not per triangle. Meshes are drawn in
// the order their first copy was added, and each mesh's copies in the order they were added,
// so a caller that adds near to far keeps the early depth rejection. All copies of a pass go
// to the GPU in one upload.

#include "frontend/gl/Gl.h"
#include "frontend/gl/MeshInstance.h"
#include "frontend/mesh/MeshShape.h"
#include "frontend/render/MeshLibrary.h"

#include <vector>

namespace frontend {

class InstanceBatches {
public:
    InstanceBatches();
    ~InstanceBatches();
    InstanceBatches(const InstanceBatches&) = delete;
    InstanceBatches& operator=(const InstanceBatches&) = delete;

    void Add(MeshShape shape, int level, const MeshInstance& instance);
    // Draws what was added with the program in use, then starts empty. Returns the draw calls.
    int Flush(const MeshLibrary& meshes);

private:
    struct Entry {
        int mesh = 0; // shape and level in one index
        MeshInstance instance;
    };

    GLuint buffer = 0;
    std::vector<Entry> entries;
    std::vector<MeshInstance> packed;
};

} // namespace frontend
