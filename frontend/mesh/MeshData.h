#pragma once
// A triangle mesh on the CPU: what the procedural builders make and the GPU upload reads.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // unit length, pointing out of the surface
    glm::vec2 uv{0.0f};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle, counter-clockwise seen from outside

    [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace frontend
