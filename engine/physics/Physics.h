#pragma once
// Physics queries of the running engine's world, in the shape game code expects them.

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

class Physics {
public:
    // See PhysicsWorld::Raycast.
    [[nodiscard]] static std::optional<RaycastHit>
    Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
            physics::LayerMask mask = physics::LayerMask::All(), bool includeTriggers = true);
    // See PhysicsWorld::RaycastSyncedWorld.
    [[nodiscard]] static std::optional<RaycastHit>
    RaycastSyncedWorld(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                       physics::LayerMask mask = physics::LayerMask::All(), bool includeTriggers = true);
    // The layer's index, registering the name if it is new (-1 for an empty name or a full table).
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; names never registered add nothing.
    [[nodiscard]] static physics::LayerMask GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
