/*
 * Looks the layer up by name at each entry and deactivates the very object that carries the
 * entering collider.
 */
#include "game/dressup/AIDeactivatorAndTrigger.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void AIDeactivatorAndTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& character = other.gameObject();
    if (character.layer == engine::Physics::NameToLayer(aiLayerName)) {
        character.SetActive(false);
    }
}
