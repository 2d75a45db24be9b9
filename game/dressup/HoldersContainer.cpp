/*
 * Creates one dress station per marker and decides what it offers and how it is paid for. Awake
 * collects the markers and calls CreateStation, which instantiates the round's prefab and finishes
 * it as a VIP or an ordinary station. Ordinary stations of different containers gather in one
 * shared list, from which AssignVideo later draws video stations. AssignVideo therefore has to run
 * after the containers have created their stations and once the round's required theme is known.
 */
#include "game/dressup/HoldersContainer.h"

#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "engine/WiringCheck.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/ItemPosition.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"

namespace {

constexpr int videoGroupSize = 3;

// The theme of display element `element`, when the catalogue has one.
bool TakeTheme(ItemHolder& station, int element) {
    // An index without an element leaves the station's theme as the template set it. Both callers
    // ignore the result and finish the station either way.
    if (element < 0 || element >= static_cast<int>(station.dressThemes.size())) {
        engine::Log::Info("HoldersContainer: the station template has no display element " +
                          std::to_string(element));
        return false;
    }
    station.dressThemeType = station.dressThemes[element].dressThemeType;
    return true;
}

} // namespace

void HoldersContainer::Awake() {
    itemPositions.clear();
    for (ItemPosition* position : gameObject().GetComponentsInChildren<ItemPosition>()) {
        itemPositions.emplace_back(position);
    }
    // The index is the marker's number, so it advances past a marker that no longer resolves and
    // the stations after it keep their own themes.
    for (int index = 0; index < static_cast<int>(itemPositions.size()); ++index) {
        if (const ItemPosition* position = itemPositions[index].Get()) {
            CreateStation(index, *position);
        }
    }
}

void HoldersContainer::CreateStation(int index, const ItemPosition& position) {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round || !round->itemHolderPrefab) {
        return;
    }
    const engine::Transform& marker = position.transform();
    engine::GameObject& object =
        GetEngine().Instantiate(round->itemHolderPrefab, marker.position(), marker.rotation());
    ItemHolder* station = object.GetComponent<ItemHolder>();
    if (!station) {
        return;
    }
    engine::WiringCheck("ItemHolder", "the station prefab")
        .Field("fillBarImage", station->fillBarImage)
        .Field("canvas", station->canvas)
        .Field("stationaryImage", station->stationaryImage)
        .Field("ticketImageGO", station->ticketImageGO)
        .Field("videoImageGO", station->videoImageGO);
    station->dressType = dressType;
    if (isVIP) {
        MakeVip(*station, index);
    } else {
        MakeOrdinary(*station, index);
    }
}

void HoldersContainer::MakeOrdinary(ItemHolder& station, int index) {
    // Listed whether or not a theme is found, so the groups of three in AssignVideo follow
    // creation order without gaps.
    instantiatedItemHolders.emplace_back(&station);
    TakeTheme(station, index);
    engine::SetShown(station.ticketImageGO, true);
}

void HoldersContainer::MakeVip(ItemHolder& station, int index) {
    // VIP themes come after the ordinary ones in the display catalogue: the VIP marker with index
    // 2 takes element 2 + 12 = 14.
    TakeTheme(station, index + firstVipDisplayElement);
    station.onRewarded = true;
    engine::SetShown(station.videoImageGO, true);
    if (engine::ui::Image* pad = station.stationaryImage.Get()) {
        pad->color = vipPadColor;
    }
    if (VIP_ItemsPopup* popup = VIP_ItemsPopup::instance.Get()) {
        popup->itemHolders_VIP.emplace_back(&station);
    }
}

void HoldersContainer::AssignVideo() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round || GameData::Instance().isTutorial) {
        return;
    }
    engine::Random& random = engine::Engine::Current().Rng();
    const int count = static_cast<int>(instantiatedItemHolders.size());
    // Here end is one past the group's last station. With 7 stations the groups are 0 to 2 and 3
    // to 5; station 6 is left out because the next end, 9, exceeds the count. The list spans
    // containers, so a group can too.
    for (int end = videoGroupSize; end <= count; end += videoGroupSize) {
        const int drawn = random.Range(end - videoGroupSize, end);
        ItemHolder* station = instantiatedItemHolders[drawn].Get();
        // There is no second draw: when the drawn station offers the required theme, it keeps its
        // ticket icon and the group gets no video station.
        if (!station || station->dressThemeType == round->requiredDressThemeType) {
            continue;
        }
        engine::SetShown(station->ticketImageGO, false);
        engine::SetShown(station->videoImageGO, true);
        station->onRewarded = true;
    }
}
