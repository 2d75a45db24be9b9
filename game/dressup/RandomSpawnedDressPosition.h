#pragma once
// A spawn point of the spawned dress: the slot whose bonus piece is shown here.

#include "engine/Component.h"
#include "game/dressup/DressType.h"

class RandomSpawnedDressPosition : public engine::Component {
public:
    DressType dressType = DressType::Head;
};
