#pragma once
// An axis-aligned bounding box, the coarse test in front of every exact query.

#include <glm/glm.hpp>

namespace engine::physics {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // Axis by axis rather than through glm's vector comparisons, which are not inlined: this is
    // the test in front of every candidate of every query. A NaN bound overlaps nothing.
    [[nodiscard]] bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z && other.min.x <= max.x &&
               other.min.y <= max.y && other.min.z <= max.z;
    }
    [[nodiscard]] Aabb Expanded(float margin) const {
        return {min - glm::vec3(margin), max + glm::vec3(margin)};
    }
    [[nodiscard]] Aabb Merged(const Aabb& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    [[nodiscard]] Aabb Translated(glm::vec3 offset) const { return {min + offset, max + offset}; }
};

} // namespace engine::physics
