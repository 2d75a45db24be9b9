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
        links.clear();
        for (const Transform* t = &transform; t; t = t->parent()) {
            links.push_back({t, t->Version()});
        }
    }

    [[nodiscard]] bool Matches(const Transform& transform) const {
        const Transform* t = &transform;
        for (const Link& link : links) {
            if (t != link.transform || t->Version() != link.version) {
                return false;
            }
            t = t->parent();
        }
        return t == nullptr && !links.empty();
    }

private:
    struct Link {
        const Transform* transform;
        std::uint64_t version;
    };
    std::vector<Link> links; // the transform first, its root last
};

} // namespace engine
