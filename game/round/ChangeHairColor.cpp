/*
 * Passes the seat or exit transform on to the round handler when the hair-colour popup opens or
 * closes; false means that a needed singleton was absent and nothing changed.
 */
#include "game/round/ChangeHairColor.h"

#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"

bool ChangeHairColor::OpenPopup(engine::Transform& seat) {
    UIManager* hud = UIManager::instance.Get();
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (!hud || !round) {
        return false;
    }
    // Recorded before the round handler runs, so code it reaches already finds this station in the
    // HUD.
    hud->currentChangeHairColor = this;
    round->OnChangeHairColor(true, seat);
    return true;
}

bool ChangeHairColor::ClosePopup(engine::Transform& exit) {
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round) {
        return false;
    }
    round->OnChangeHairColor(false, exit);
    return true;
}
