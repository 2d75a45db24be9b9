#pragma once
// A "Gameplay" scene built from content/ for station tests: the round set up (wheel showing),
// the player's outfit and tickets at hand, an ads facade whose pending reward a test can pay,
// and helpers that find stations and stand the player on them as its trigger contacts would.

#include "engine/Engine.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/HoldersContainer.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/PlayerManager.h"
#include "game/round/RoundSession.h"
#include "monetization/ads/AdsManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace stationtest {

class StationRound : public testing::Test {
protected:
    explicit StationRound(bool tutorial = false) {
        roundtest::SaveRecord(dir.Path(), [tutorial](GameData& data) { data.isTutorial = tutorial; });
        session = std::make_unique<roundtest::RoundSession>(dir.Path());
        round = &session->Load();
        player = round->playerDressUpManagerScript.Get();
        tickets = PlayerManager::instance.Get();
        ads = &session->Engine().CreateGameObject("Ads").AddComponent<AdsManager>();
    }

    // The first station offering the theme in the slot.
    ItemHolder& Station(DressThemeType theme, DressType slot) const {
        for (const auto& object : ItemHolder::itemHolderGameObjects) {
            ItemHolder* station = object->GetComponent<ItemHolder>();
            if (station->dressThemeType == theme && station->dressType == slot) {
                return *station;
            }
        }
        ADD_FAILURE() << "no station offers " << ToString(theme);
        return *ItemHolder::itemHolderGameObjects.front()->GetComponent<ItemHolder>();
    }
    // An ordinary station that is not of the round's required theme.
    ItemHolder& OtherTheme(DressType slot, int skip = 0) const {
        for (const auto& handle : HoldersContainer::instantiatedItemHolders) {
            if (handle->dressType == slot && handle->dressThemeType != round->requiredDressThemeType &&
                skip-- == 0) {
                return *handle;
            }
        }
        ADD_FAILURE() << "no such station";
        return *HoldersContainer::instantiatedItemHolders.front();
    }
    ItemHolder& Vip(int index = 0) const { return *VIP_ItemsPopup::instance->itemHolders_VIP.at(index); }

    // Steps the player onto the station and keeps it there for `seconds` of game time.
    void StandOn(ItemHolder& station, float seconds) {
        station.Interact(*player);
        Wait(seconds);
    }
    void Wait(float seconds) { session->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Leave(ItemHolder& station) { station.CancelInteract(*player); }

    [[nodiscard]] bool Wears(const ItemHolder& station) const {
        for (const EquippedItems& item : *player->equippedItemsArray) {
            if (item.equippedDressType == station.dressType &&
                item.indexOfDressThemeType == static_cast<std::int32_t>(station.dressThemeType)) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] static bool IsOpen(const ItemHolder& station) {
        return station.canPlayerInteract && station.canvas->activeSelf();
    }
    [[nodiscard]] bool VideoAsked() const { return static_cast<bool>(ads->OnRewardComplete); }

    testsupport::TempDir dir;
    std::unique_ptr<roundtest::RoundSession> session;
    GameplayHandler* round = nullptr;
    DressUpManager* player = nullptr;
    PlayerManager* tickets = nullptr;
    AdsManager* ads = nullptr;
};

} // namespace stationtest
