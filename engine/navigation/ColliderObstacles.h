#pragma once
// Where a scene's navigation obstacles usually come from: the static colliders of some layers.

#include "engine/navigation/GridGraph.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace engine {
class PhysicsWorld;
}

namespace engine::nav {

// The world bounds of every enabled collider on `layers` that blocks movement: triggers and
// colliders of moving bodies (characters, agents, rigid bodies) are left out. Colliders of
// inactive objects are not in the physics world, so a hidden arena adds nothing.
[[nodiscard]] std::vector<Obstacle> StaticColliderObstacles(const PhysicsWorld& physics,
                                                            physics::LayerMask layers);

} // namespace engine::nav
