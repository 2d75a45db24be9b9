/*
 * Collects mesh copies during a pass and, on Flush, groups them by mesh, uploads them in one
 * buffer and issues one instanced draw per mesh. Grouping is stable, so copies keep the order in
 * which they were added. The buffer belongs to the object, so a GL context must be current from
 * construction to destruction.
 */
#include "frontend/render/InstanceBatches.h"

#include <algorithm>
#include <array>

namespace frontend {
namespace {

constexpr int meshCount = meshShapeCount * MeshLibrary::levelCount;

// With three levels, shape 2 at level 1 becomes 2 * 3 + 1 = 7; Flush undoes it with 7 / 3 = 2 and
// 7 % 3 = 1. Clamping keeps a stray level from landing on a neighbouring shape.
int MeshIndex(MeshShape shape, int level) {
    return static_cast<int>(shape) * MeshLibrary::levelCount +
           std::clamp(level, 0, MeshLibrary::levelCount - 1);
}

} // namespace

InstanceBatches::InstanceBatches() {
    glGenBuffers(1, &buffer);
}

InstanceBatches::~InstanceBatches() {
    glDeleteBuffers(1, &buffer);
}

void InstanceBatches::Add(MeshShape shape, int level, const MeshInstance& instance) {
    entries.push_back({MeshIndex(shape, level), instance});
}

int InstanceBatches::Flush(const MeshLibrary& meshes) {
    if (entries.empty()) {
        return 0;
    }
    // A counting sort by mesh, meshes in the order of their first copy.
    std::array<int, meshCount> count{};
    std::vector<int> order;
    for (const Entry& entry : entries) {
        if (count[static_cast<std::size_t>(entry.mesh)]++ == 0) {
            order.push_back(entry.mesh);
        }
    }
    // For copies added as A, B, A the counts are 2 and 1, the starts 0 and 2, and the packed order
    // A, A, B.
    std::array<int, meshCount> start{};
    int next = 0;
    for (const int mesh : order) {
        start[static_cast<std::size_t>(mesh)] = next;
        next += count[static_cast<std::size_t>(mesh)];
    }
    packed.resize(entries.size());
    // A separate cursor per mesh, because the draws below still need the untouched starts as
    // buffer offsets.
    std::array<int, meshCount> filled = start;
    for (const Entry& entry : entries) {
        packed[static_cast<std::size_t>(filled[static_cast<std::size_t>(entry.mesh)]++)] = entry.instance;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A fresh store each pass, so the driver need not wait for draws still reading the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(MeshInstance)),
                 packed.data(), GL_STREAM_DRAW);
    for (const int mesh : order) {
        const auto shape = static_cast<MeshShape>(mesh / MeshLibrary::levelCount);
        const int level = mesh % MeshLibrary::levelCount;
        meshes.Get(shape, level)
            .DrawInstances(
                buffer, static_cast<GLintptr>(start[static_cast<std::size_t>(mesh)] * sizeof(MeshInstance)),
                count[static_cast<std::size_t>(mesh)]);
    }
    glBindVertexArray(0);
    entries.clear();
    return static_cast<int>(order.size());
}

} // namespace frontend
