/*
 * Reduces the round summaries of many sessions to one JSON report. Build first picks the sessions
 * that finished, then PerRound, PerSession, Distributions and Offers each walk those and count on
 * their own, while Failures lists the rest. A session is read through pointers into the caller's
 * vector, and its rounds count by position, so index 0 is round 1. Absent numbers count as 0 and
 * an absent winner as no win, so an incomplete summary does not stop the report.
 */
#include "app/balance/BalanceReport.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

namespace balance {
namespace {

using Json = nlohmann::ordered_json;

// Works on its own copy, since sorting would disturb the caller's order. The list must not be
// empty, which both callers check first. For {4, 1, 3, 2} the middle index is 2 and the result (2
// + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// No values gives JSON null rather than zeros, so a reader can tell "no data" from a real 0.
Json Spread(const std::vector<double>& values) {
    if (values.empty()) {
        return nullptr;
    }
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // The JSON library turns a braced list of pairs that each start with a string into an object,
    // here and in the reports below.
    return {{"mean", sum / static_cast<double>(values.size())},
            {"min", *low},
            {"median", Median(values)},
            {"max", *high}};
}

Json Histogram(const std::map<int, int>& counts) {
    // Starts as an object so that no counts give {} and not null. The map sorts by number, so "10"
    // follows "9" and not "1".
    Json histogram = Json::object();
    for (const auto& [value, count] : counts) {
        histogram[std::to_string(value)] = count;
    }
    return histogram;
}

bool PlayerWon(const nlohmann::json& round) {
    const auto winner = round.find("winner");
    return winner != round.end() && winner->is_number_integer() &&
           winner->get<int>() == BalanceReport::playerIndex;
}

// The pointers stay valid only while the caller's vector is alive and unchanged.
std::vector<const SessionResult*> Completed(const std::vector<SessionResult>& sessions) {
    std::vector<const SessionResult*> completed;
    for (const SessionResult& session : sessions) {
        if (session.ok) {
            completed.push_back(&session);
        }
    }
    return completed;
}

// 1-based round of the first win, or 0 when the session never won.
int FirstWin(const SessionResult& session) {
    for (std::size_t index = 0; index < session.rounds.size(); ++index) {
        if (PlayerWon(session.rounds[index])) {
            return static_cast<int>(index) + 1;
        }
    }
    return 0;
}

double Number(const nlohmann::json& round, const char* key) {
    const auto value = round.find(key);
    return value != round.end() && value->is_number() ? value->get<double>() : 0.0;
}

Json PerRound(const std::vector<const SessionResult*>& sessions, int rounds) {
    Json perRound = Json::array();
    // Remembers per session whether it has won in an earlier round, so it must live outside the
    // round loop. With 4 sessions, one winning round 1 and another round 3, the win rates are
    // 0.25, 0, 0.25 and the cumulative ones 0.25, 0.25, 0.5.
    std::vector<bool> wonBefore(sessions.size(), false);
    for (int index = 0; index < rounds; ++index) {
        std::vector<double> followers, steps, outfit, average;
        int wins = 0, firsts = 0, everWon = 0;
        for (std::size_t s = 0; s < sessions.size(); ++s) {
            if (sessions[s]->rounds.size() <= static_cast<std::size_t>(index)) {
                continue;
            }
            const nlohmann::json& round = sessions[s]->rounds[static_cast<std::size_t>(index)];
            followers.push_back(Number(round, "followers"));
            steps.push_back(Number(round, "steps"));
            outfit.push_back(Number(round, "outfitScore"));
            average.push_back(Number(round, "average"));
            wins += PlayerWon(round) ? 1 : 0;
            // An absent rank reads as 0 and so does not count as a first place.
            firsts += Number(round, "rank") == 1.0 ? 1 : 0;
            wonBefore[s] = wonBefore[s] || PlayerWon(round);
            everWon += wonBefore[s] ? 1 : 0;
        }
        // The rates divide by all completed sessions, while the spreads use only the sessions that
        // have this round. The floor of 1 makes the rates 0 instead of 0 / 0 when no session
        // completed.
        const double count = std::max<double>(static_cast<double>(sessions.size()), 1.0);
        perRound.push_back({{"round", index + 1},
                            {"sessions", sessions.size()},
                            {"winRate", wins / count},
                            {"cumulativeWinRate", everWon / count},
                            {"firstPlaceRate", firsts / count},
                            {"followers", Spread(followers)},
                            {"steps", Spread(steps)},
                            {"outfitScore", Spread(outfit)},
                            {"averageRating", Spread(average)}});
    }
    return perRound;
}

// Takes both lists because MedianRoundsToFirstWin filters the completed sessions itself.
Json PerSession(const std::vector<const SessionResult*>& sessions, const std::vector<SessionResult>& all) {
    std::map<int, int> firstWins;
    std::vector<double> wins, finalFollowers, finalSteps;
    int never = 0;
    for (const SessionResult* session : sessions) {
        const int first = FirstWin(*session);
        if (first > 0) {
            ++firstWins[first];
        } else {
            ++never;
        }
        wins.push_back(
            static_cast<double>(std::count_if(session->rounds.begin(), session->rounds.end(), PlayerWon)));
        // The last round's value stands for the session's final total. A session without rounds
        // still adds a 0, so each spread has one value per session.
        finalFollowers.push_back(session->rounds.empty() ? 0.0 : Number(session->rounds.back(), "followers"));
        finalSteps.push_back(session->rounds.empty() ? 0.0 : Number(session->rounds.back(), "steps"));
    }
    const auto median = BalanceReport::MedianRoundsToFirstWin(all);
    return {{"roundsToFirstWin",
             {{"histogram", Histogram(firstWins)},
              {"neverWon", never},
              {"median", median ? Json(*median) : Json(nullptr)}}},
            {"wins", Spread(wins)},
            {"finalFollowers", Spread(finalFollowers)},
            {"finalSteps", Spread(finalSteps)}};
}

Json Distributions(const std::vector<const SessionResult*>& sessions) {
    std::map<int, int> outfit, ratings, averages;
    for (const SessionResult* session : sessions) {
        for (const nlohmann::json& round : session->rounds) {
            // The casts cut off the fraction, so an average of 4.7 counts under 4. A round without
            // the field counts under 0.
            ++outfit[static_cast<int>(Number(round, "outfitScore"))];
            ++averages[static_cast<int>(Number(round, "average"))];
            const nlohmann::json received = round.value("ratings", nlohmann::json::array());
            for (const auto& rating : received) {
                // Entries that are not integers are skipped, so the ratings can add up to fewer
                // than the summaries list.
                if (rating.is_number_integer()) {
                    ++ratings[rating.get<int>()];
                }
            }
        }
    }
    return {{"outfitScore", Histogram(outfit)},
            {"ratingsReceived", Histogram(ratings)},
            {"averageRating", Histogram(averages)}};
}

Json Offers(const std::vector<const SessionResult*>& sessions) {
    std::map<std::string, std::pair<int, int>> totals;
    for (const SessionResult* session : sessions) {
        for (const nlohmann::json& round : session->rounds) {
            const nlohmann::json offers = round.value("offers", nlohmann::json::object());
            for (const auto& [kind, count] : offers.items()) {
                // A new kind starts at 0 and 0 on first use. The map also sorts the kinds by name,
                // which makes their order in the report independent of the order in the sessions.
                totals[kind].first += count.value("shown", 0);
                totals[kind].second += count.value("taken", 0);
            }
        }
    }
    Json offers = Json::object();
    const double count = std::max<double>(static_cast<double>(sessions.size()), 1.0);
    for (const auto& [kind, total] : totals) {
        offers[kind] = {{"shown", total.first},
                        {"taken", total.second},
                        {"shownPerSession", total.first / count},
                        {"takenPerSession", total.second / count}};
    }
    return offers;
}

Json Failures(const std::vector<SessionResult>& sessions) {
    Json failures = Json::array();
    for (const SessionResult& session : sessions) {
        if (!session.ok) {
            failures.push_back(
                {{"seed", session.seed}, {"reason", session.failure}, {"kept", session.kept.string()}});
        }
    }
    return failures;
}

} // namespace

std::optional<double> BalanceReport::MedianRoundsToFirstWin(const std::vector<SessionResult>& sessions) {
    std::vector<double> firsts;
    for (const SessionResult* session : Completed(sessions)) {
        const int first = FirstWin(*session);
        // Infinity sorts a session without a win behind every real round. First wins {1, 3, none}
        // give the median 3, while {2, none} averages to infinity and becomes an empty result.
        firsts.push_back(first > 0 ? first : std::numeric_limits<double>::infinity());
    }
    if (firsts.empty()) {
        return std::nullopt;
    }
    const double median = Median(firsts);
    return std::isinf(median) ? std::nullopt : std::optional<double>(median);
}

// The failures come from the full list and all other statistics from the completed sessions. The
// number of perRound entries follows `facts.rounds`, not the length of the sessions.
Json BalanceReport::Build(const std::vector<SessionResult>& sessions, const RunFacts& facts) {
    const auto completed = Completed(sessions);
    return {{"sessions", sessions.size()},
            {"completed", completed.size()},
            {"rounds", facts.rounds},
            {"firstSeed", facts.firstSeed},
            {"jobs", facts.jobs},
            {"botWatchAds", facts.botWatchAds},
            {"seconds", facts.seconds},
            {"failed", Failures(sessions)},
            {"perRound", PerRound(completed, facts.rounds)},
            {"perSession", PerSession(completed, sessions)},
            {"distributions", Distributions(completed)},
            {"offers", Offers(completed)}};
}

} // namespace balance
