/*
 * Passes the seat or exit transform on to the round handler when the face popup opens or closes;
 * false means that a needed singleton was absent and nothing changed.
 */
#include "game/round/ChangePlayerFace.h"

#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"

bool ChangePlayerFace::OpenPopup(engine::Transform& seat) {
    UIManager* hud = UIManager::instance.Get();
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (!hud || !round) {
        return false;
    }
    // Recorded before the round handler runs, so code it reaches already finds this station in the
    // HUD.
    hud->currentChangePlayerFace = this;
    round->OnChangePlayerFacePopup(true, seat);
    return true;
}

bool ChangePlayerFace::ClosePopup(engine::Transform& exit) {
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round) {
        return false;
    }
    round->OnChangePlayerFacePopup(false, exit);
    return true;
}
