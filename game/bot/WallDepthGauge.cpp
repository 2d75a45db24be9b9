#include "game/bot/WallDepthGauge.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Separation.h"

#include <algorithm>
#include <cstring>

float WallDepthGauge::DepthOf(engine::Engine& engine, const engine::physics::Capsule& capsule) {
    // A wall whose bounds stay clear of the capsule's, widened by a margin far above the
    // separation's rounding, lies apart from it and cannot raise the depth, so only walls near
    // the capsule are measured exactly.
    constexpr float clearMargin = 0.01f;
    // The one layer of the walls; with no such layer nothing is a wall.
    const int wallLayer = engine.Module<engine::PhysicsWorld>().Layers().IndexOf("Wall");
    if (!engine::physics::LayerMask::IsValidLayer(wallLayer)) {
        return 0.0f;
    }
    RefreshColliders(engine);
    const engine::physics::Aabb near = engine::physics::BoundsOf(capsule).Expanded(clearMargin);
    float depth = 0.0f;
    for (Entry& entry : entries) {
        const engine::Collider& collider = *entry.collider;
        // A collider is in the world exactly while it is active and enabled: it registers in
        // OnEnable and leaves in OnDisable, and nothing else adds or removes it.
        if (collider.gameObject().layer != wallLayer || collider.isTrigger ||
            !collider.isActiveAndEnabled()) {
            continue;
        }
        if (entry.BoundsNow().Overlaps(near)) {
            depth = std::max(depth, -engine::physics::SeparationOf(capsule, entry.shape).distance);
        }
    }
    return depth;
}

const engine::physics::Aabb& WallDepthGauge::Entry::BoundsNow() {
    const engine::Collider::ShapeSettings now = collider->LocalShapeSettings();
    if (shaped && placement.Matches(collider->transform()) && std::memcmp(&now, &settings, sizeof now) == 0) {
        return bounds;
    }
    placement.Capture(collider->transform());
    settings = now;
    shape = collider->WorldShape();
    bounds = engine::physics::BoundsOf(shape);
    shaped = true;
    return bounds;
}

void WallDepthGauge::RefreshColliders(engine::Engine& engine) {
    if (entriesEngine == &engine && entriesVersion == engine.StructureVersion()) {
        return;
    }
    // Every collider that can be in the world before the structure changes again: those not
    // marked for destruction, and those marked but still in it (a marked one never enters it
    // again; it leaves when freed at the end of the frame, or sooner when disabled).
    std::vector<engine::Collider*> colliders = engine.ComponentsOfType<engine::Collider>();
    for (const auto& handle : engine.Module<engine::PhysicsWorld>().Colliders()) {
        if (engine::Collider* collider = handle.Get(); collider && collider->IsBeingDestroyed()) {
            colliders.push_back(collider);
        }
    }
    std::ranges::sort(colliders);
    const auto [last, end] = std::ranges::unique(colliders);
    colliders.erase(last, end);
    entries.clear();
    for (engine::Collider* collider : colliders) {
        entries.emplace_back().collider = collider;
    }
    entriesEngine = &engine;
    entriesVersion = engine.StructureVersion();
}
