#pragma once
// Saved progress of one competitor slot of a round.

#include <cstdint>

struct PlayerDetail {
    PlayerDetail() = default;
    PlayerDetail(std::int32_t steps, std::int32_t popularity)
        : stepsCovered(steps), popularityEarned(popularity) {}

    std::int32_t stepsCovered = 0;     // road-rank steps accumulated
    std::int32_t popularityEarned = 0; // followers accumulated
};
