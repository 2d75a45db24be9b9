#pragma once
// The pieces of one theme in a catalogue, at most one per slot (not every slot need have one).

#include "game/dressup/Dress.h"
#include "game/dressup/DressThemeType.h"

#include <vector>

struct DressTheme {
    DressThemeType dressThemeType = DressThemeType::SquidGame;
    bool isVIP = false; // a VIP theme; stations copy it
    std::vector<Dress> dresses;
};
