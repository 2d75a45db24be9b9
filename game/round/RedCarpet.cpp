/*
 * Copies both handles to the current GameplayHandler once; with no handler it leaves everything as
 * is.
 */
#include "game/round/RedCarpet.h"

#include "game/round/GameplayHandler.h"

void RedCarpet::Start() {
    GameplayHandler* handler = GameplayHandler::instance.Get();
    if (!handler) {
        return;
    }
    handler->redCarpetArrowsGO = redCarpetArrowsGO;
    handler->redCarpetArrowsMaterial = redCarpetArrowMaterial;
}
