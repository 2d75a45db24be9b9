/*
 * Forwards static calls to the PhysicsWorld module of the current engine, so callers need no
 * reference to either. Nothing is cached here: each call looks the engine and its module up again.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           physics::LayerMask mask, bool includeTriggers) {
    return Engine::Current().Module<PhysicsWorld>().Raycast(origin, direction, maxDistance, mask,
                                                            includeTriggers);
}

std::optional<RaycastHit> Physics::RaycastSyncedWorld(glm::vec3 origin, glm::vec3 direction,
                                                      float maxDistance, physics::LayerMask mask,
                                                      bool includeTriggers) {
    return Engine::Current().Module<PhysicsWorld>().RaycastSyncedWorld(origin, direction, maxDistance, mask,
                                                                       includeTriggers);
}

int Physics::NameToLayer(std::string_view name) {
    return Engine::Current().Module<PhysicsWorld>().Layers().Register(name);
}

// The mask is fixed when it is built: a layer whose name is registered through NameToLayer only
// afterwards is not in it.
physics::LayerMask Physics::GetMask(std::initializer_list<std::string_view> names) {
    return Engine::Current().Module<PhysicsWorld>().Layers().MaskOf(names);
}

} // namespace engine
