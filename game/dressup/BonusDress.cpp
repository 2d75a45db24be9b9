/*
 * Dresses the player from the worn-outfit record and answers the bonus stations' questions about
 * the round. The functions keep no state of their own: the round is looked up again on each call
 * that needs it, and without one the lookups return null.
 */
#include "game/dressup/BonusDress.h"

#include "game/dressup/DressUpManager.h"
#include "game/dressup/ItemHolder.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"

namespace bonusdress {

namespace {

// Takes the first match in the registry's order; empty handles and objects without an ItemHolder
// are skipped.
ItemHolder* RequiredThemeStation(DressType dressType) {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round) {
        return nullptr;
    }
    for (const auto& object : ItemHolder::itemHolderGameObjects) {
        ItemHolder* station = object ? object->GetComponent<ItemHolder>() : nullptr;
        if (station && station->dressThemeType == round->requiredDressThemeType &&
            station->dressType == dressType) {
            return station;
        }
    }
    return nullptr;
}

} // namespace

// The record must hold the new theme before this call, because the character is dressed from it.
void WearDress(DressUpManager& dressUpManager, DressType dressType) {
    dressUpManager.UnwearDress(dressType);
    dressUpManager.WearDressAccoringToEquipped();
    ItemHolder* station = RequiredThemeStation(dressType);
    if (!station) {
        return;
    }
    if (dressType == DressType::Head) {
        station->EnableHairColorCondition(dressUpManager);
    }
    station->ActiveDeactiveItem();
}

// The pointer leads into the outfit's own record, so a change through it changes what is worn at
// the next dressing. If entries 0 and 1 match and entry 2 does not, entry 2 is returned.
EquippedItems* FirstMissing(DressUpManager& dressUpManager) {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round) {
        return nullptr;
    }
    const auto required = static_cast<std::int32_t>(round->requiredDressThemeType);
    for (EquippedItems& entry : dressUpManager.EquippedItemsArray()) {
        if (entry.indexOfDressThemeType != required) {
            return &entry;
        }
    }
    return nullptr;
}

bool RewardFitsPlay(const char* reward) {
    return GameplayHandler::RewardFits(RoundPhase::Play, reward);
}

bool IsTutorial() {
    return GameData::Instance().isTutorial;
}

void SoftHaptic() {
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->Haptic_SoftImpact();
    }
}

} // namespace bonusdress
