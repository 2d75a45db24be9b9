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

// The theme of the first entry for each slot, as a look-up per slot would find it.
StationSeeker::WornThemes StationSeeker::WornThemesOf(const GameplayHandler& round) {
    WornThemes worn;
    const DressUpManager* player = round.playerDressUpManagerScript.Get();
    if (!player || !player->equippedItemsArray) {
        return worn;
    }
    std::array<bool, std::size(allSlots)> seen{};
    for (const EquippedItems& entry : *player->equippedItemsArray) {
        const auto slot = static_cast<std::size_t>(entry.equippedDressType);
        if (slot < seen.size() && !seen[slot]) {
            seen[slot] = true;
            worn.themes[slot] = entry.indexOfDressThemeType;
        }
    }
    return worn;
}

std::int32_t StationSeeker::WornThemes::In(DressType slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < themes.size() ? themes[index] : -1;
}

StationSeeker::Wants StationSeeker::WantsOf(const GameplayHandler& round) const {
    Wants wants;
    wants.worn = WornThemesOf(round);
    wants.requiredTheme = static_cast<std::int32_t>(round.requiredDressThemeType);
    wants.videosOpen = watchAds && RewardedReady();
    wants.warmingUp = static_cast<int>(triedSlots.size()) < warmUpPieces;
    return wants;
}

glm::vec3 StationSeeker::Station::Position() {
    const engine::Transform& transform = holder->gameObject().transform;
    if (!placed || !placement.Matches(transform)) {
        position = transform.position();
        placement.Capture(transform);
        placed = true;
    }
    return position;
}

// Defined ahead of its one caller so the per-station test is inlined into the search.
inline bool StationSeeker::Wanted(const ItemHolder& station, const Wants& wants) {
    if (station.isVIP || !station.canPlayerInteract || (station.onRewarded && !wants.videosOpen)) {
        return false;
    }
    const std::int32_t wornHere = wants.worn.In(station.dressType);
    if (static_cast<std::int32_t>(station.dressThemeType) == wants.requiredTheme) {
        return wornHere != wants.requiredTheme;
    }
    return wants.warmingUp && wornHere < 0;
}

engine::Transform* StationSeeker::Destination() const {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round || round->IsTutorialRound() || round->Phase() != RoundPhase::Play || !round->playerObject) {
        return nullptr;
    }
    if (const SeatVisitor* seats = seatVisitor.Of(gameObject())) {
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
    const Wants wants = WantsOf(*round);
    RefreshStations();
    for (Station& station : stations) {
        const ItemHolder& holder = *station.holder;
        if (!holder.gameObject().activeInHierarchy()) {
            continue;
        }
        if ((!holder.onRewarded && !ticketsLeft) || !Wanted(holder, wants)) {
            continue;
        }
        const glm::vec3 offset = station.Position() - from;
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            nearest = &holder.gameObject().transform;
        }
    }
    bool outfitComplete = true;
    for (const DressType slot : allSlots) {
        outfitComplete = outfitComplete && wants.worn.In(slot) == wants.requiredTheme;
    }
    if (wants.videosOpen) {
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
    if (const VIP_ItemsPopup* vip = VIP_ItemsPopup::instance.Get();
        vip && engine::IsShown(vip->itemsContainerBG)) {
        vipOfferSeen = true;
    }
    const WornThemes worn = WornThemesOf(*current);
    for (const DressType slot : allSlots) {
        const std::int32_t theme = worn.In(slot);
        if (theme >= 0 && theme != static_cast<std::int32_t>(current->requiredDressThemeType)) {
            triedSlots.insert(slot);
        }
    }
}

void StationSeeker::RefreshStations() const {
    const auto& registry = ItemHolder::itemHolderGameObjects;
    const std::uint64_t version = GetEngine().StructureVersion();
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
            stations.emplace_back().holder = station;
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
