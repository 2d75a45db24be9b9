#pragma once
// One slot of a character's worn-outfit record.

#include "game/dressup/DressType.h"

#include <cstdint>

struct EquippedItems {
    DressType equippedDressType = DressType::Head; // the slot this entry describes
    // The DressThemeType value of the piece worn in the slot (not a position in any list);
    // negative: nothing is worn.
    std::int32_t indexOfDressThemeType = -1;
    bool isVIP = false; // taken from a VIP station; always counts as matching the required theme
};
