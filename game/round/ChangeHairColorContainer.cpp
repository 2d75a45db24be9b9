/*
 * Makes the station group reachable through the HUD, if there is one, and switches its stations on
 * together.
 */
#include "game/round/ChangeHairColorContainer.h"

#include "game/round/UIManager.h"

void ChangeHairColorContainer::Start() {
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->changeHairColorContainer = this;
    }
}

void ChangeHairColorContainer::ActivateChangeHairColorTriggers() {
    for (const auto& trigger : changeHairColorTriggers) {
        // A station that no longer exists yields null and is skipped.
        if (engine::GameObject* station = trigger.Get()) {
            station->SetActive(true);
        }
    }
}
