#pragma once
// The floating 3D icon the spawned dress shows for one slot.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/dressup/DressType.h"

struct DressTypeIcon {
    DressType dressType = DressType::Head;
    engine::Handle<engine::GameObject> iconMeshGO;
};
