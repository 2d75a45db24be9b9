#pragma once
// A group of dress stations of one slot. At its creation it makes one station from the round's
// station template at each of its ItemPosition children, under the round's station parent:
// - an ordinary container gives position k the theme of display-catalogue element k, shows the
//   ticket icon and lists the station in instantiatedItemHolders;
// - a VIP container gives position k element k + 12, makes it a video station with the video
//   icon and a yellow pad, and hands it to the VIP popup.
// The round's orchestrator and the VIP popup must be created before any container.
//
// At the start of play AssignVideo turns at most one station of every three consecutive
// ordinary stations into a video station.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/dressup/DressType.h"

#include <glm/vec4.hpp>
#include <vector>

class ItemHolder;
class ItemPosition;

class HoldersContainer : public engine::Component {
public:
    static constexpr int firstVipDisplayElement = 12;
    static constexpr glm::vec4 vipPadColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    DressType dressType = DressType::Head;                   // the slot of every station of this container
    bool isVIP = false;                                      // this container creates VIP stations
    std::vector<engine::Handle<ItemPosition>> itemPositions; // its markers, in hierarchy order

    // Every ordinary station created by any container, in creation order. The round's
    // orchestrator installs a fresh empty list when it is created.
    static inline std::vector<engine::Handle<ItemHolder>> instantiatedItemHolders;

    // Chooses the video stations (none in the tutorial): for every complete group of three
    // consecutive ordinary stations one is drawn, and becomes a video station unless it offers
    // the round's required theme.
    static void AssignVideo();

protected:
    void Awake() override;

private:
    void CreateStation(int index, const ItemPosition& position);
    void MakeOrdinary(ItemHolder& station, int index);
    void MakeVip(ItemHolder& station, int index);
};
