#pragma once
// One row of the round's ranking table: a competitor, its podium double, the double's rank tag
// and the double's total steps after this round, which the table is sorted by.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

#include <cstdint>

struct AIRoadRankRatingTemplate {
    std::int32_t originalIndex = 0;                   // the competitor's index
    engine::Handle<engine::GameObject> spawnedPlayer; // its podium double
    engine::Handle<engine::ui::Text> rankText;        // the double's rank tag text
    std::int32_t totalRatingScore = 0;                // a copy of the double's total, the sort key
};
