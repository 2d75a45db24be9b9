#pragma once
// A mesh uploaded to the GPU: vertex array, vertex and index buffers. Attributes: 0 position,
// 1 normal, 2 texture coordinates.

#include "frontend/gl/Gl.h"
#include "frontend/mesh/MeshData.h"

namespace frontend {

class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;

private:
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

} // namespace frontend
