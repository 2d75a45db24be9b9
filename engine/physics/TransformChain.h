#pragma once
// What a world-space shape was computed from: a transform and each of its ancestors (their
// local position, rotation and scale). Matches() tells, without any matrix arithmetic, whether
// the transform would still give the same world placement, so a collider is re-read only after
// it or one of its parents moved, turned, scaled or was re-parented.

#include "engine/Transform.h"

#include <cstring>
#include <vector>

namespace engine::physics {

class TransformChain {
public:
    void Capture(const Transform& transform) {
        links.clear();
        for (const Transform* t = &transform; t; t = t->parent()) {
            links.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
        }
    }

    [[nodiscard]] bool Matches(const Transform& transform) const {
        const Transform* t = &transform;
        for (const Link& link : links) {
            if (t != link.transform || !SameBits(t->localPosition(), link.position) ||
                !SameBits(t->localRotation(), link.rotation) || !SameBits(t->localScale(), link.scale)) {
                return false;
            }
            t = t->parent();
        }
        return t == nullptr && !links.empty();
    }

private:
    // Bit for bit: the same inputs give the same world shape, -0 and NaN included.
    template <class T> [[nodiscard]] static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    struct Link {
        const Transform* transform;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    std::vector<Link> links; // the transform first, its root last
};

} // namespace engine::physics
