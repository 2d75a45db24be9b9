#pragma once
// A mesh uploaded to the GPU: vertex and index buffers, and two vertex arrays over them. The
// plain one feeds attributes 0 position, 1 normal, 2 texture coordinates; the instanced one
// also reads a MeshInstance per copy (attributes 3..10) from a buffer of instances. The two
// are kept apart so a plain draw never sees the instance arrays enabled.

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
    // Draws `count` copies, reading MeshInstance records from `instances` from byte `first`.
    void DrawInstances(GLuint instances, GLintptr first, GLsizei count) const;

private:
    void BindVertices() const;

    GLuint vertexArray = 0;
    GLuint instancedArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

} // namespace frontend
