/*
 * Ties a collider's presence in the physics world to its component being enabled, registering and
 * unregistering it.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    GetEngine().Module<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    GetEngine().Module<PhysicsWorld>().Unregister(*this);
}

} // namespace engine
