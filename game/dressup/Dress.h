#pragma once
// One outfit piece of a catalogue.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/dressup/DressType.h"

struct Dress {
    DressType dressType = DressType::Head;              // the slot of this piece
    engine::Handle<engine::GameObject> dressGameObject; // shown while worn or displayed, hidden otherwise
    bool isRewarded = false;                            // carried by the catalogue; nothing reads it
};
