/*
 * Chooses where the headless player walks next. Destination() goes through the options in order: a
 * seat station, the nearest dress or bonus station worth visiting, then the podium entrance, with
 * nullptr meaning stay put. Update gathers what a single call can't know, namely which slots have
 * held an off-theme piece and whether the VIP popup has opened, and clears both for a new round.
 * The station and entrance lists are cached and read again when the engine's structure version
 * changes.
 */
#include "game/bot/StationSeeker.h"

#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "game/bot/SeatVisitor.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/GetRequiredDress.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/RandomSpawnedDress.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/ranking/EnterPodiumTrigger.h"
#include "game/round/GameplayHandler.h"
#include "game/round/PlayerManager.h"
#include "game/round/TimeManager.h"
#include "monetization/ads/AdsManager.h"

#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace {

// A video station pays only with a video; asked for when one is ready, as a player would.
bool RewardedReady() {
    const AdsManager* ads = AdsManager::Instance.Get();
    return ads && ads->HasRewarded();
}

// The theme value the player wears in the slot; negative: nothing.
std::int32_t WornTheme(const GameplayHandler& round, DressType slot) {
    const DressUpManager* player = round.playerDressUpManagerScript.Get();
    if (!player || !player->equippedItemsArray) {
        return -1;
    }
    for (const EquippedItems& entry : *player->equippedItemsArray) {
        if (entry.equippedDressType == slot) {
            return entry.indexOfDressThemeType;
        }
    }
    return -1;
}

bool WearsRequired(const GameplayHandler& round, DressType slot) {
    return WornTheme(round, slot) == static_cast<std::int32_t>(round.requiredDressThemeType);
}

// The bonus stations that offer a piece for a video now: the spawned dress while it shows an
// offer, the required dress while it stands and a slot lacks the required theme (it can stand
// on with a complete outfit, and its video then gives nothing). Null entries offer nothing.
std::array<engine::Transform*, 2> OfferedBonusStations(const GameplayHandler& round, bool outfitComplete) {
    // The array has a fixed place for each of the two bonus stations, so a caller has to skip the
    // null entries.
    std::array<engine::Transform*, 2> offered{};
    RandomSpawnedDress* spawned = round.randomSpawnedDressScript.Get();
    if (spawned && spawned->canInteract && spawned->gameObject().activeInHierarchy()) {
        offered[0] = &spawned->transform();
    }
    engine::GameObject* requiredObject = round.getRequiredDressGO.Get();
    const auto* required = requiredObject ? requiredObject->GetComponent<GetRequiredDress>() : nullptr;
    if (required && required->canInteract && requiredObject->activeInHierarchy() && !outfitComplete) {
        offered[1] = &requiredObject->transform;
    }
    return offered;
}

// These slots make up a complete outfit. WornThemesOf writes one entry for each of them, so a slot
// added here must also fit into the WornThemes arrays.
constexpr DressType allSlots[] = {DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet,
                                  DressType::Accessories};

} // namespace

// Taken once per Destination() call, so that testing each station doesn't walk the list of worn
// pieces again.
StationSeeker::WornThemes StationSeeker::WornThemesOf(const GameplayHandler& round) {
    WornThemes worn;
    for (std::size_t i = 0; i < std::size(allSlots); ++i) {
        worn.slots[i] = allSlots[i];
        worn.themes[i] = WornTheme(round, allSlots[i]);
    }
    return worn;
}

std::int32_t StationSeeker::WornThemes::In(DressType slot) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == slot) {
            return themes[i];
        }
    }
    // An unknown slot reads the same as an empty one.
    return -1;
}

engine::Transform* StationSeeker::Destination() const {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round || round->IsTutorialRound() || round->Phase() != RoundPhase::Play || !round->playerObject) {
        return nullptr;
    }
    // Seat visits come before dresses. While the player is seated there is no destination at all,
    // or the legs would carry the player away from the open popup.
    if (const auto* seats = gameObject().GetComponent<SeatVisitor>()) {
        if (seats->Seated()) {
            return nullptr;
        }
        if (engine::Transform* seat = seats->Destination()) {
            return seat; // a face or hair colour to try on first
        }
    }
    const PlayerManager* player = PlayerManager::instance.Get();
    const bool ticketsLeft = player && player->tickets > 0;
    const glm::vec3 from = round->playerObject->transform.position();
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const WornThemes worn = WornThemesOf(*round);
    // Has to run before the loop: the list holds plain pointers, which are good only for the
    // structure version they were read at.
    RefreshStations();
    for (ItemHolder* station : stations) {
        engine::GameObject& object = station->gameObject();
        if (!object.activeInHierarchy()) {
            continue;
        }
        // An ordinary station needs a ticket. A rewarded one doesn't, but Wanted() then asks for
        // watchAds and a ready video.
        if ((!station->onRewarded && !ticketsLeft) || !Wanted(*round, *station, worn)) {
            continue;
        }
        const glm::vec3 offset = object.transform.position() - from;
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            nearest = &object.transform;
        }
    }
    bool outfitComplete = true;
    for (const DressType slot : allSlots) {
        outfitComplete = outfitComplete && WearsRequired(*round, slot);
    }
    // Bonus stations compete with the dress stations through the same `best`: a dress 3 units away
    // (9 squared) loses to a bonus 2 units away (4 squared).
    if (watchAds && RewardedReady()) {
        for (engine::Transform* bonus : OfferedBonusStations(*round, outfitComplete)) {
            if (!bonus) {
                continue;
            }
            const glm::vec3 offset = bonus->position() - from;
            if (const float distance = glm::dot(offset, offset); distance < best) {
                best = distance;
                nearest = bonus;
            }
        }
    }
    if (nearest) {
        return nearest;
    }
    // Reached only when no station is worth a walk. A complete outfit sends the player to the
    // entrance unless a VIP offer is still to come; so does an incomplete one while tickets
    // remain, since nothing here can improve it now.
    if (outfitComplete && watchAds && VipOfferDue(*round)) {
        return nullptr; // a player who watches ads waits for the VIP offer
    }
    // Out of tickets with pieces missing: wait for the timer to end the round.
    return outfitComplete || ticketsLeft ? Entrance(*round) : nullptr;
}

void StationSeeker::Update() {
    GameplayHandler* current = GameplayHandler::instance.Get();
    if (current != round.Get()) {
        round = current;
        triedSlots.clear();
        vipOfferSeen = false;
    }
    if (!current) {
        return;
    }
    // Remembered for the rest of the round, because the popup may be closed again by the time
    // VipOfferDue asks.
    if (const VIP_ItemsPopup* vip = VIP_ItemsPopup::instance.Get();
        vip && engine::IsShown(vip->itemsContainerBG)) {
        vipOfferSeen = true;
    }
    // A slot is counted once and stays counted after its off-theme piece is replaced, so the
    // warm-up can't start over within a round.
    for (const DressType slot : allSlots) {
        const std::int32_t worn = WornTheme(*current, slot);
        if (worn >= 0 && worn != static_cast<std::int32_t>(current->requiredDressThemeType)) {
            triedSlots.insert(slot);
        }
    }
}

bool StationSeeker::Wanted(const GameplayHandler& current, const ItemHolder& station,
                           const WornThemes& worn) const {
    if (station.isVIP || !station.canPlayerInteract ||
        (station.onRewarded && !(watchAds && RewardedReady()))) {
        return false;
    }
    // A piece of the required theme is wanted until its slot wears that theme, even if it replaces
    // something else.
    const std::int32_t wornHere = worn.In(station.dressType);
    if (station.dressThemeType == current.requiredDressThemeType) {
        return wornHere != static_cast<std::int32_t>(current.requiredDressThemeType);
    }
    // Off-theme pieces go only into empty slots, and only until enough slots have tried one. With
    // warmUpPieces at 2 and one slot tried, 1 < 2 still allows another; at two it stops.
    const bool warmingUp = static_cast<int>(triedSlots.size()) < warmUpPieces;
    return warmingUp && wornHere < 0;
}

void StationSeeker::RefreshStations() const {
    const auto& registry = ItemHolder::itemHolderGameObjects;
    const std::uint64_t version = GetEngine().StructureVersion();
    // The version covers changes to the engine's objects; the registry's address and size reveal a
    // list that was reallocated, grew or shrank without one. If all match, the kept pointers can
    // be used again.
    if (stationsRead && version == stationsVersion && registry.data() == stationsRegistry &&
        registry.size() == stationsCount) {
        return;
    }
    stations.clear();
    for (const auto& handle : registry) {
        // Only this engine's version guards the pointers kept.
        engine::GameObject* object = handle.Get();
        if (!object || &object->GetEngine() != &GetEngine()) {
            continue;
        }
        if (ItemHolder* station = object->GetComponent<ItemHolder>()) {
            stations.push_back(station);
        }
    }
    stationsVersion = version;
    stationsRegistry = registry.data();
    stationsCount = registry.size();
    stationsRead = true;
}

// The arena's first podium entrance on an active object, depth first: what
// GetComponentInChildren answers, from a list read again only after the structure changed.
engine::Transform* StationSeeker::Entrance(const GameplayHandler& round) const {
    // No arena means no entrance, and the player stays where they are.
    engine::GameObject* arena = round.currentEnvironment.Get();
    if (!arena) {
        return nullptr;
    }
    const std::uint64_t version = GetEngine().StructureVersion();
    // Inactive entrances are listed as well and activity is checked on each call, so switching one
    // on or off needs no new search.
    if (entrancesArena.Get() != arena || version != entrancesVersion) {
        entrances.clear();
        for (EnterPodiumTrigger* entrance : arena->GetComponentsInChildren<EnterPodiumTrigger>(true)) {
            entrances.emplace_back(entrance);
        }
        entrancesArena = arena;
        entrancesVersion = version;
    }
    for (const auto& handle : entrances) {
        if (EnterPodiumTrigger* entrance = handle.Get();
            entrance && entrance->gameObject().activeInHierarchy()) {
            return &entrance->transform();
        }
    }
    return nullptr;
}

// The VIP popup will open before the round's time runs out, and has not opened this round.
bool StationSeeker::VipOfferDue(const GameplayHandler& current) const {
    const VIP_ItemsPopup* vip = VIP_ItemsPopup::instance.Get();
    const TimeManager* timer = current.timeManager.Get();
    // An offer already seen this round, or CanShow being set, means there is nothing to wait for.
    if (vipOfferSeen || !vip || VIP_ItemsPopup::CanShow || !timer) {
        return false;
    }
    constexpr float marginSeconds = 1.0f;
    // With popupDelay 30 and the popup's timer at 12, the popup needs 18 more seconds. The one
    // second margin makes it worth waiting only with more than 19 left in the round.
    return timer->timeRemaining > vip->popupDelay - vip->timer + marginSeconds;
}
