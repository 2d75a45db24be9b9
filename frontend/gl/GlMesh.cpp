/*
 * Uploads a mesh once and draws it from GPU memory, either alone or as many instances. The
 * constructor fills one vertex and one index buffer, and both vertex arrays record the same layout
 * over them through BindVertices. DrawInstances adds per-copy attributes to the second array just
 * before drawing, so that array's state changes from draw to draw while the plain one stays as
 * built.
 */
#include "frontend/gl/GlMesh.h"

#include "frontend/gl/MeshInstance.h"

#include <cstddef>

namespace frontend {
namespace {

// A matrix attribute takes one location per column, so these numbers must leave room for each
// other and match the shader's.
constexpr GLuint modelAt = 3;        // four columns: 3..6
constexpr GLuint colorAt = 7;        // one vec4
constexpr GLuint normalMatrixAt = 8; // three columns: 8..10

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // GL takes buffer offsets as pointers
}

// Expects the instanced vertex array and the instance buffer to be bound, since GL records both in
// the attribute. Divisor 1 advances it once per copy instead of once per vertex.
void InstanceAttribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(MeshInstance)),
                          ByteOffset(offset));
    glVertexAttribDivisor(location, 1);
}

} // namespace

GlMesh::GlMesh(const MeshData& data) : indexCount(static_cast<GLsizei>(data.indices.size())) {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    BindVertices();
    // The index buffer binding belongs to the bound vertex array, so this upload has to follow
    // BindVertices, which binds it there.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glGenVertexArrays(1, &instancedArray);
    glBindVertexArray(instancedArray);
    BindVertices();
    // Unbound so that a later index buffer binding cannot alter this mesh's array.
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &instancedArray);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlMesh::BindVertices() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, uv)));
}

void GlMesh::Draw() const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlMesh::DrawInstances(GLuint instances, GLintptr first, GLsizei count) const {
    glBindVertexArray(instancedArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // GL ES 3.0 has no base instance: the arrays are pointed at this draw's first record.
    const auto at = static_cast<std::size_t>(first);
    for (GLuint column = 0; column < 4; ++column) {
        InstanceAttribute(modelAt + column, 4,
                          at + offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    }
    InstanceAttribute(colorAt, 4, at + offsetof(MeshInstance, color));
    // The columns are three packed floats, so column 2 starts 24 bytes into the matrix.
    for (GLuint column = 0; column < 3; ++column) {
        InstanceAttribute(normalMatrixAt + column, 3,
                          at + offsetof(MeshInstance, normalMatrix) + column * sizeof(glm::vec3));
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
}

} // namespace frontend
