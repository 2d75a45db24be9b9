#pragma once
// One game mode of the main menu: the picture that covers it while it is locked and the
// markers of its unlocked levels. Only the menu's layout uses it.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

#include <vector>

struct ModeTransform {
    engine::Handle<engine::GameObject> modeLockedImageGO;
    std::vector<engine::Handle<engine::Transform>> unlockedLevelsTransforms;
};
