/*
 * Runs an opponent as a loop of picking, walking, waiting and dressing. Start collects the
 * candidate stations and sets the first target; entering the trigger of a station, target or not,
 * starts FillBar, which at its end puts the piece on and picks again. Each pick moves an entry
 * from itemsGameObjects to itemsGameObjectsUsed, so after Start the two lists together keep the
 * same entries.
 */
#include "game/dressup/AIManager.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/ItemHolder.h"
#include "game/round/GameplayHandler.h"

void AIManager::Start() {
    DelayOnStart();
}

void AIManager::DelayOnStart() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (round) {
        for (const auto& object : ItemHolder::itemHolderGameObjects) {
            const ItemHolder* station = object ? object->GetComponent<ItemHolder>() : nullptr;
            if (!station) {
                continue;
            }
            // The loop does not stop at a match: a theme listed twice adds the station twice, so
            // it can be drawn twice in a cycle.
            for (const DressThemeType theme : round->dressThemeTypes) {
                if (station->dressThemeType == theme) {
                    itemsGameObjects.push_back(object);
                }
            }
        }
    }
    SetRandomTarget();
}

void AIManager::SetRandomTarget() {
    if (itemsGameObjects.empty()) {
        StartNewCycle();
    }
    if (itemsGameObjects.empty()) {
        SetTarget(nullptr); // no candidate at all: stand still
        return;
    }
    randomValue = GetEngine().Rng().Range(0, static_cast<int>(itemsGameObjects.size()));
    // A copy, because the erase below would leave a reference on another entry or past the end.
    const engine::Handle<engine::GameObject> picked = itemsGameObjects[randomValue];
    SetTarget(picked);
    itemsGameObjects.erase(itemsGameObjects.begin() + randomValue);
    itemsGameObjectsUsed.push_back(picked);
}

// With A, B, C used and randomValue 0, all three come back, A returns to the used list, and B and
// C are left to draw. If both lists are empty, they stay so.
void AIManager::StartNewCycle() {
    itemsGameObjects.insert(itemsGameObjects.end(), itemsGameObjectsUsed.begin(), itemsGameObjectsUsed.end());
    itemsGameObjectsUsed.clear();
    if (randomValue >= 0 && randomValue < static_cast<std::int32_t>(itemsGameObjects.size())) {
        itemsGameObjectsUsed.push_back(itemsGameObjects[randomValue]);
        itemsGameObjects.erase(itemsGameObjects.begin() + randomValue);
    }
    if (itemsGameObjects.empty()) {
        // A single candidate: the refill left nothing to draw from, so it stays the target.
        std::swap(itemsGameObjects, itemsGameObjectsUsed);
    }
}

void AIManager::SetTarget(const engine::Handle<engine::GameObject>& station) {
    if (engine::nav::NavAgent* agent = aiDestinationSetter.Get()) {
        agent->target = station ? &station->transform : nullptr;
    }
}

// The station's values are passed by copy, so the wait does not depend on the station object.
engine::Routine AIManager::FillBar(DressThemeType dressThemeType, DressType dressType, bool isVIP) {
    co_await engine::WaitForSeconds(dressSeconds);
    ChangeDress(dressThemeType, dressType, isVIP);
}

void AIManager::ChangeDress(DressThemeType dressThemeType, DressType dressType, bool isVIP) {
    if (DressUpManager* outfit = dressUpManager.Get()) {
        outfit->ChangeDress(dressThemeType, dressType, isVIP);
    }
    SetRandomTarget();
}

void AIManager::OnTriggerEnter(engine::Collider& other) {
    if (!isActiveAndEnabled()) {
        return; // podium copies carry a switched-off AIManager and never dress themselves
    }
    if (const ItemHolder* station = other.gameObject().GetComponent<ItemHolder>()) {
        StartCoroutine(FillBar(station->dressThemeType, station->dressType, station->isVIP));
    }
}

// Cuts the wait short: no piece goes on, the target stays, and the next entry counts from zero.
void AIManager::OnTriggerExit(engine::Collider& /*other*/) {
    StopAllCoroutines();
}
