#include "game/dressup/RandomSpawnedDress.h"

#include "game/dressup/DressUpManager.h"
#include "game/round/GameplayHandler.h"

void RandomSpawnedDress::UpdateSpawnDress() {
    canInteract = false;
    const GameplayHandler* round = GameplayHandler::instance.Get();
    DressUpManager* player = round ? round->playerDressUpManagerScript.Get() : nullptr;
    if (!player) {
        return;
    }
    const auto required = static_cast<std::int32_t>(round->requiredDressThemeType);
    for (const EquippedItems& slot : player->EquippedItemsArray()) {
        if (slot.indexOfDressThemeType != required) {
            selectedDressThemeType = round->requiredDressThemeType;
            selectedDressType = slot.equippedDressType;
            canInteract = true;
            return;
        }
    }
}
