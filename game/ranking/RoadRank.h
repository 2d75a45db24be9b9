#pragma once
// One competitor's road of step bricks. Step n (counting from 1) is element n - 1 of `steps`;
// each step's object carries a RoadRankBrick.

#include "engine/Handle.h"
#include "engine/Transform.h"

#include <vector>

struct RoadRank {
    engine::Handle<engine::Transform> startPosition;      // where a competitor with no steps stands
    std::vector<engine::Handle<engine::Transform>> steps; // in walking order
};
