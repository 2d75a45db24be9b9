#pragma once
// What a world placement was worked out from: a transform and each of its ancestors, each at
// the version it had then. Matches() tells whether the transform would still give the same
// world placement without reading any position, rotation or scale: every change of a local
// placement or of a parent gives that transform a new version, so a cached world shape or aim
// is worked out again only after it or one of its parents moved, turned, scaled or was
// re-parented.

#include "engine/Transform.h"

#include <cstdint>
#include <vector>

namespace engine {

class TransformChain {
public:
    void Capture(const Transform& transform) {
        first = &transform;
        versions.clear();
        for (const Transform* t = &transform; t; t = t->parent()) {
            versions.push_back(t->Version());
        }
    }

    [[nodiscard]] bool Matches(const Transform& transform) const {
        if (&transform != first) {
            return false;
        }
        // Only the first is compared by address: a transform that kept its version kept its
        // parent (a new parent is a new version), so each later one is the captured ancestor.
        const Transform* t = first;
        for (const std::uint64_t version : versions) {
            if (t->Version() != version) {
                return false;
            }
            t = t->parent();
        }
        return t == nullptr;
    }

private:
    const Transform* first = nullptr;    // the transform captured; null before the first capture
    std::vector<std::uint64_t> versions; // its version first, its root's last
};

} // namespace engine
