#pragma once
// The bonus station that offers the player the next missing piece of the round's required
// theme for a rewarded video. Stations ask it to choose the offered slot again after every
// payment outside the tutorial.
//
// The offer itself (its timer, icons, spawn points, fill bar and rewarded pick) comes with the
// bonus-station feature; this is the slot choice the stations call.

#include "engine/Component.h"
#include "game/dressup/DressThemeType.h"
#include "game/dressup/DressType.h"

class RandomSpawnedDress : public engine::Component {
public:
    bool canInteract = false; // the bonus piece can be taken
    DressThemeType selectedDressThemeType = DressThemeType::SquidGame;
    DressType selectedDressType = DressType::Head;

    // Offers the first slot of the player's worn-outfit record that is not in the required
    // theme; with every slot in the required theme the offer stays closed.
    void UpdateSpawnDress();
};
