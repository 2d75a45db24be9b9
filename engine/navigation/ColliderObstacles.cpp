/*
 * Turns the solid, unmoving colliders of the chosen layers into axis-aligned boxes that
 * GridGraph::Scan can mark as blocked.
 */
#include "engine/navigation/ColliderObstacles.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::nav {

std::vector<Obstacle> StaticColliderObstacles(const PhysicsWorld& physics, physics::LayerMask layers) {
    std::vector<Obstacle> obstacles;
    for (const Handle<Collider>& handle : physics.Colliders(layers)) {
        const Collider* collider = handle.Get();
        if (!collider || collider->isTrigger || PhysicsWorld::IsMovingBody(*collider)) {
            continue;
        }
        const physics::Aabb bounds = collider->bounds();
        // Corners (2, 0, 4) and (6, 2, 8) give centre (4, 1, 6) and half extents (2, 1, 2).
        obstacles.push_back({(bounds.min + bounds.max) * 0.5f, (bounds.max - bounds.min) * 0.5f});
    }
    return obstacles;
}

} // namespace engine::nav
