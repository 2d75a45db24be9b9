// The balance report over sessions played by stand-in child processes: a shell script prints
// canned round summaries per seed, and one seed fails.

#include "app/balance/BalanceReport.h"

#include "app/balance/BalanceChart.h"
#include "app/balance/SessionPool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using balance::BalanceReport;
using balance::SessionPool;

// Seed s: round 1 rank 2 with s*100 followers; round 2 won (winner 4) by even seeds; seed 3
// prints one round and exits with 3; seed 5 exits 0 with a round missing.
constexpr const char* script = R"(
s=$1
echo '{"round":0,"tutorial":true,"winner":null}'
echo "{\"round\":1,\"tutorial\":false,\"outfitScore\":3,\"ratings\":[4,5],\"average\":4,\"rank\":2,\"steps\":4,\"followers\":$((s*100)),\"winner\":null,\"offers\":{\"moreTickets\":{\"shown\":1,\"taken\":0}}}"
[ "$s" = 3 ] && { echo 'the round broke' >&2; exit 3; }
[ "$s" = 5 ] && exit 0
w=null; [ $((s % 2)) = 0 ] && w=4
echo "{\"round\":2,\"tutorial\":false,\"outfitScore\":5,\"ratings\":[5,5],\"average\":5,\"rank\":1,\"steps\":9,\"followers\":$((s*100+50)),\"winner\":$w,\"offers\":{\"moreSteps\":{\"shown\":1,\"taken\":1}}}"
)";

// Plays seeds through a real SessionPool, with the shell script in place of the game. The failed
// sessions' files stay under dir, and progress collects the pairs the pool reports.
class BalanceReportTest : public ::testing::Test {
protected:
    std::vector<balance::SessionResult> Play(const std::vector<std::uint64_t>& seeds, int jobs) {
        SessionPool pool(
            [](std::uint64_t seed, const std::filesystem::path&) {
                // After "-c script" the shell takes the next argument as $0, so the extra "sh" is
                // needed to make the seed arrive as $1.
                return std::vector<std::string>{"/bin/sh", "-c", script, "sh", std::to_string(seed)};
            },
            jobs, dir.Path(), 2);
        return pool.Run(seeds, [&](int finished, int failed) { progress.emplace_back(finished, failed); });
    }

    testsupport::TempDir dir;
    std::vector<std::pair<int, int>> progress;
};

TEST_F(BalanceReportTest, FailedSessionsAreNamedBySeedAndKeptWhileTheOthersCount) {
    const auto results = Play({1, 2, 3, 4, 5, 6}, 3);
    ASSERT_EQ(results.size(), 6u);
    std::vector<std::uint64_t> failed;
    for (const auto& result : results) {
        if (!result.ok) {
            failed.push_back(result.seed);
            // A failed session keeps its directory with the log, while a successful one's is
            // removed.
            EXPECT_TRUE(std::filesystem::exists(result.kept / "log.txt")) << result.seed;
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir.Path() / ("seed-" + std::to_string(result.seed))));
        }
    }
    EXPECT_EQ(failed, (std::vector<std::uint64_t>{3, 5}));
    // Results come back in the order of the seeds given, whichever job finishes first: index 2 is
    // seed 3 and index 4 is seed 5. The failure text joins the exit code with what the script
    // wrote to standard error.
    EXPECT_EQ(results[2].failure, "exit code 3: the round broke");
    // This session exits with 0, so it fails only because its round count falls short.
    EXPECT_EQ(results[4].failure, "reported 1 of 2 rounds");
    ASSERT_EQ(progress.size(), 6u);
    // The pool reports after each session with running totals, so the last pair holds all 6
    // finished, 2 of them failed.
    EXPECT_EQ(progress.back(), std::make_pair(6, 2));

    const auto report = BalanceReport::Build(results, {2, 3, 1, false, 1.0});
    EXPECT_EQ(report["completed"], 4);
    ASSERT_EQ(report["failed"].size(), 2u);
    EXPECT_EQ(report["failed"][0]["seed"], 3);
    EXPECT_EQ(report["failed"][1]["seed"], 5);
}

TEST_F(BalanceReportTest, AggregatesEqualWhatTheSessionsReported) {
    // Seeds 1, 2, 4, 6 finish; 2, 4 and 6 win their second round.
    const auto report = BalanceReport::Build(Play({1, 2, 3, 4, 6}, 2), {2, 2, 1, false, 1.0});
    // Seed 3 fails after printing its first round, and that round must not be counted: 4 sessions,
    // not 5.
    const auto& first = report["perRound"][0];
    const auto& second = report["perRound"][1];
    EXPECT_EQ(first["sessions"], 4);
    EXPECT_DOUBLE_EQ(first["winRate"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(first["firstPlaceRate"].get<double>(), 0.0);
    // Seeds 2, 4 and 6 of the four win, so 3 / 4 = 0.75. Nobody won round 1, so the cumulative
    // rate is the same.
    EXPECT_DOUBLE_EQ(second["winRate"].get<double>(), 0.75);
    EXPECT_DOUBLE_EQ(second["cumulativeWinRate"].get<double>(), 0.75);
    EXPECT_DOUBLE_EQ(second["firstPlaceRate"].get<double>(), 1.0);
    // Round 1 followers are 100, 200, 400 and 600: the mean is 1300 / 4 = 325 and the median (200
    // + 400) / 2 = 300. The largest in round 2 is seed 6 with 6 * 100 + 50 = 650.
    EXPECT_DOUBLE_EQ(first["followers"]["mean"].get<double>(), 325.0);
    EXPECT_DOUBLE_EQ(first["followers"]["median"].get<double>(), 300.0);
    EXPECT_DOUBLE_EQ(second["followers"]["max"].get<double>(), 650.0);
    EXPECT_DOUBLE_EQ(second["steps"]["min"].get<double>(), 9.0);

    const auto& firstWin = report["perSession"]["roundsToFirstWin"];
    // Three sessions first win in round 2 and seed 1 never does. Sorted as 2, 2, 2, never, the
    // middle pair gives a median of 2.
    EXPECT_EQ(firstWin["histogram"], (nlohmann::ordered_json{{"2", 3}}));
    EXPECT_EQ(firstWin["neverWon"], 1);
    EXPECT_EQ(firstWin["median"], 2.0);

    const auto& distributions = report["distributions"];
    EXPECT_EQ(distributions["outfitScore"], (nlohmann::ordered_json{{"3", 4}, {"5", 4}}));
    // Each session receives 4 and 5 in round 1 and 5 and 5 in round 2, so four sessions make 4
    // fours and 4 * 3 = 12 fives.
    EXPECT_EQ(distributions["ratingsReceived"], (nlohmann::ordered_json{{"4", 4}, {"5", 12}}));
    EXPECT_EQ(report["offers"]["moreTickets"]["shown"], 4);
    EXPECT_EQ(report["offers"]["moreSteps"]["taken"], 4);

    const std::string svg = balance::BalanceChart::Render(report);
    for (const char* text :
         {"Win rate by round", "Rounds to the first win", "won at least once", "moreSteps"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

TEST(BalanceMedianTest, SessionsWithoutAWinCountAsLaterThanEveryRound) {
    const auto session = [](bool wonSecond) {
        balance::SessionResult result;
        result.ok = true;
        // The rounds carry no number, so their position gives it: a win in the second entry is a
        // win in round 2. Winner 4 is the player; 2 is somebody else.
        result.rounds = {{{"winner", nullptr}},
                         {{"winner", wonSecond ? nlohmann::json(4) : nlohmann::json(2)}}};
        return result;
    };
    // Sorted, the first list is 2, 2, never with 2 in the middle; the second is 2, never, never,
    // whose middle has no round to name, so the median is empty.
    EXPECT_EQ(BalanceReport::MedianRoundsToFirstWin({session(true), session(true), session(false)}), 2.0);
    EXPECT_EQ(BalanceReport::MedianRoundsToFirstWin({session(true), session(false), session(false)}),
              std::nullopt);
}

} // namespace
