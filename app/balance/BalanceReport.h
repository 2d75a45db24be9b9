#pragma once
// The balance report of many sessions, built from their round summaries (one JSON object per
// normal round, as `outfit-arena --headless --rounds R` prints them):
//   per round index: sessions, win rate (the player ran past the end of the road in that
//   round), cumulative win rate (has won at least once by then), first-place rate, followers,
//   steps, outfit score and average rating received (mean, min, median, max);
//   per session: rounds to the first win (histogram, median), wins, final followers and steps;
//   distributions over all rounds: outfit score, each rating received, average rating;
//   offers shown and taken per kind; the failed sessions with their seeds.

#include "app/balance/SessionPool.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace balance {

struct RunFacts {
    int rounds = 0;
    int jobs = 0;
    std::uint64_t firstSeed = 1;
    bool botWatchAds = false;
    double seconds = 0.0;
};

class BalanceReport {
public:
    // The competitor index of the player in a normal round (four opponents come first).
    static constexpr int playerIndex = 4;

    [[nodiscard]] static nlohmann::ordered_json Build(const std::vector<SessionResult>& sessions,
                                                      const RunFacts& facts);
    // The median of the rounds to the first win, counting a session without a win as later
    // than every round; empty when that median has no win.
    [[nodiscard]] static std::optional<double>
    MedianRoundsToFirstWin(const std::vector<SessionResult>& sessions);
};

} // namespace balance
