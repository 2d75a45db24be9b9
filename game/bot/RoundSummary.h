#pragma once
// What one finished round leaves behind, as the headless session prints it: one JSON object
// per round, keys in this order:
//   {"round":1,"tutorial":false,"arena":0,"theme":"Street","outfitScore":5,"ratings":[4,5,4,5],
//    "average":4,"rank":1,"steps":4,"followers":100,"winner":null,
//    "offers":{"moreTickets":{"shown":1,"taken":0}}}
// `round` is the level the round counts as (0 for the tutorial, which counts for nothing);
// `arena` the index of the arena among the normal rounds' arenas, -1 for the tutorial's;
// `steps` and `followers` the player's saved totals after the round; `winner` the competitor
// who ran past the end of the road, if any; `offers` the rewarded offers of the round by kind
// (filled by the session, which watches them).

#include "game/bot/OfferTally.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameplayHandler;

struct RoundSummary {
    std::int32_t round = 0;
    bool tutorial = false;
    std::int32_t arena = -1;
    std::string theme;
    std::int32_t outfitScore = 0;
    std::vector<std::int32_t> ratings;
    std::int32_t average = 0;
    std::int32_t rank = 0;
    std::int32_t steps = 0;
    std::int32_t followers = 0;
    std::optional<std::int32_t> winner;
    OfferTally offers;

    // Read from a round whose results have just been saved.
    [[nodiscard]] static RoundSummary Of(const GameplayHandler& round);
    // One line of compact JSON.
    [[nodiscard]] std::string ToJson() const;
};
