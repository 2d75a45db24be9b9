#pragma once
// The versions a transform and each of its ancestors had when something was worked out from
// their placement, kept inline for the short chains colliders sit on.
//
// Unchanged() compares versions only, without following parents. That gives the same answer as
// a TransformChain match for as long as no transform in the chain was re-parented or destroyed,
// which the caller knows from the engine's structure version: a transform that moved, turned or
// was scaled has a new version. A chain longer than the inline storage is not kept and never
// counts as unchanged.

#include "engine/Transform.h"

#include <array>
#include <cstdint>

namespace engine::physics {

class PlacementVersions {
public:
    void Capture(const Transform& transform) {
        count = 0;
        for (const Transform* t = &transform; t; t = t->parent()) {
            if (count == links.size()) {
                count = 0;
                return;
            }
            links[count++] = {t, t->Version()};
        }
    }

    [[nodiscard]] bool Unchanged() const {
        for (std::size_t at = 0; at < count; ++at) {
            if (links[at].transform->Version() != links[at].version) {
                return false;
            }
        }
        return count > 0;
    }

private:
    struct Link {
        const Transform* transform = nullptr;
        std::uint64_t version = 0;
    };
    std::array<Link, 4> links{}; // the transform first
    std::size_t count = 0;
};

} // namespace engine::physics
