#pragma once
// One tutorial popup of the round, by index.

#include "engine/GameObject.h"
#include "engine/Handle.h"

struct GameplayInstruction {
    bool isShown = false; // shown once per scene at most
    engine::Handle<engine::GameObject> instructionGO;
};
