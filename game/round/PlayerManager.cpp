/*
 * Works out both ends of a contact at the moment it happens: the station on the other collider's
 * object and the DressUpManager on this component's own object. If either is missing the contact
 * does nothing, so triggers that are no stations need no filtering.
 */
#include "game/round/PlayerManager.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/IInteractables.h"

#include <string>

void PlayerManager::Awake() {
    instance = this;
}

void PlayerManager::RefreshTicketsUI() {
    // With no text wired the count still holds; only the display is skipped.
    if (engine::ui::Text* text = ticketsText.Get()) {
        text->text = std::to_string(tickets);
    }
}

void PlayerManager::OnTriggerEnter(engine::Collider& other) {
    IInteractables* station = other.gameObject().GetComponent<IInteractables>();
    DressUpManager* dressUpManager = gameObject().GetComponent<DressUpManager>();
    if (station && dressUpManager) {
        station->Interact(*dressUpManager);
    }
}

void PlayerManager::OnTriggerExit(engine::Collider& other) {
    IInteractables* station = other.gameObject().GetComponent<IInteractables>();
    DressUpManager* dressUpManager = gameObject().GetComponent<DressUpManager>();
    if (station && dressUpManager) {
        station->CancelInteract(*dressUpManager);
    }
}
