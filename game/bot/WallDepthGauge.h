#pragma once
// How deep a capsule reaches into the walls of an engine's physics world: its registered
// (enabled) colliders on the "Wall" layer that are not triggers. 0 when it touches none.
//
// Asked once a frame for the walking player, so it keeps what stays the same between frames:
// the engine's colliders, read again only after the engine's structure changed (no component is
// freed without moving the structure version, so the pointers stay valid until it moves; the
// order they are kept in does not matter, as the deepest of them is the answer), and
// each wall's world shape and bounds, worked out again only after its transform chain or its
// shape settings changed. Layers, trigger flags and the enabled state are read on every query.

#include "engine/Engine.h"
#include "engine/TransformChain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

#include <cstdint>
#include <vector>

class WallDepthGauge {
public:
    [[nodiscard]] float DepthOf(engine::Engine& engine, const engine::physics::Capsule& capsule);

private:
    // A collider and the world shape last read from it, with what that shape was read from.
    struct Entry {
        engine::Collider* collider = nullptr;
        bool shaped = false;
        engine::TransformChain placement;
        engine::Collider::ShapeSettings settings{};
        engine::physics::Shape shape;
        engine::physics::Aabb bounds;

        [[nodiscard]] const engine::physics::Aabb& BoundsNow();
    };

    void RefreshColliders(engine::Engine& engine);

    std::vector<Entry> entries;
    const engine::Engine* entriesEngine = nullptr;
    std::uint64_t entriesVersion = 0;
};
