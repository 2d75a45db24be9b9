#include "game/bot/StationSeeker.h"

#include "game/dressup/DressUpManager.h"
#include "game/dressup/ItemHolder.h"
#include "game/ranking/EnterPodiumTrigger.h"
#include "game/round/GameplayHandler.h"
#include "game/round/PlayerManager.h"

#include <glm/glm.hpp>
#include <limits>

namespace {

bool WearsRequired(const GameplayHandler& round, DressType slot) {
    const DressUpManager* player = round.playerDressUpManagerScript.Get();
    if (!player || !player->equippedItemsArray) {
        return false;
    }
    for (const EquippedItems& entry : *player->equippedItemsArray) {
        if (entry.equippedDressType == slot &&
            entry.indexOfDressThemeType == static_cast<std::int32_t>(round.requiredDressThemeType)) {
            return true;
        }
    }
    return false;
}

} // namespace

engine::Transform* StationSeeker::Destination() const {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round || round->IsTutorialRound() || round->Phase() != RoundPhase::Play || !round->playerObject) {
        return nullptr;
    }
    const PlayerManager* player = PlayerManager::instance.Get();
    const bool ticketsLeft = player && player->tickets > 0;
    const glm::vec3 from = round->playerObject->transform.position();
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& object : ItemHolder::itemHolderGameObjects) {
        const ItemHolder* station = object ? object->GetComponent<ItemHolder>() : nullptr;
        if (!station || !object->activeInHierarchy() || !Wanted(*round, *station, watchAds)) {
            continue;
        }
        if (!station->onRewarded && !ticketsLeft) {
            continue;
        }
        const glm::vec3 offset = object->transform.position() - from;
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            nearest = &object->transform;
        }
    }
    if (nearest) {
        return nearest;
    }
    bool outfitComplete = true;
    for (const DressType slot :
         {DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet, DressType::Accessories}) {
        outfitComplete = outfitComplete && WearsRequired(*round, slot);
    }
    // Out of tickets with pieces missing: wait for the timer to end the round.
    return outfitComplete || ticketsLeft ? Entrance(*round) : nullptr;
}

bool StationSeeker::Wanted(const GameplayHandler& round, const ItemHolder& station, bool watchAds) {
    return station.dressThemeType == round.requiredDressThemeType && !station.isVIP &&
           station.canPlayerInteract && (watchAds || !station.onRewarded) &&
           !WearsRequired(round, station.dressType);
}

engine::Transform* StationSeeker::Entrance(const GameplayHandler& round) {
    engine::GameObject* arena = round.currentEnvironment.Get();
    auto* entrance = arena ? arena->GetComponentInChildren<EnterPodiumTrigger>() : nullptr;
    return entrance ? &entrance->transform() : nullptr;
}
