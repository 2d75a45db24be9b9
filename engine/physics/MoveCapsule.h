#pragma once
// Character movement: a capsule moved by a motion and slid along the obstacles in its way.
//
// The motion is walked in steps short enough that the capsule's axis never reaches into an
// obstacle (at most half the radius beyond the nearest obstacle's distance), so no motion is
// too long to tunnel through a wall however thin. After each step every overlap is pushed out
// along its contact normal, a few rounds in a row for corners; the part of the step along a
// wall therefore survives and the part into it does not. A step whose overlaps cannot all be
// resolved is taken back and ends the move, so the capsule never ends inside an obstacle it
// started clear of. What remains of the motion after a contact loses its part into the
// contact's surface (collide and slide), so a capsule pressed into a wall comes to rest.
// The result depends only on the inputs, in their order.

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/Shape.h"

#include <span>

namespace engine::physics {

struct MoveSettings {
    float contactOffset = 0.001f; // gap left between the capsule and what it was pushed out of
    int depenetrationRounds = 8;  // push-out passes over all obstacles per step
    float stepFraction = 0.5f;    // longest step into the unknown, as a share of the radius (< 1)
    int maxSteps = 100000;        // guard against degenerate input (a radius near zero)
};

struct MoveResult {
    glm::vec3 motion{0.0f};                      // how far the capsule actually moved
    CollisionFlags flags = CollisionFlags::None; // which parts of it touched an obstacle on the way
};

// Moves `capsule` by `motion` against `obstacles` (the solid shapes to respect). The capsule is
// taken to be vertical when telling sides, above and below apart. One that starts overlapping
// an obstacle is first pushed out of it.
[[nodiscard]] MoveResult MoveCapsule(const Capsule& capsule, glm::vec3 motion,
                                     std::span<const Shape> obstacles, const MoveSettings& settings = {});

} // namespace engine::physics
