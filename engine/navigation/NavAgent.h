#pragma once
// A character's path-finding agent and its destination setter: while the component is enabled
// the agent heads for `target`'s current position on the scene's grid graph (NavGraphModule),
// at most `maxSpeed` units per second, moving only while `canMove` is set.
//
// This is the agent's settings surface; following the path is added with the opponents.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine::nav {

class NavAgent : public Component {
public:
    float maxSpeed = 3.5f;    // world units per second
    bool canMove = true;      // false holds the agent where it is without forgetting the target
    Handle<Transform> target; // the destination; none: stand still
};

} // namespace engine::nav
