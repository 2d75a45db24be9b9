// `outfit-arena balance` as a user runs it: its report agrees with the same seeds' sessions
// played one by one, and both files are written.

#include "support/AppProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using testsupport::RunApp;

// The normal round's summary of a one-round session with this seed.
nlohmann::json SessionRound(const std::string& binary, int seed) {
    // A data directory of its own keeps this session from starting with another one's saved
    // record.
    const testsupport::TempDir data;
    const auto run = RunApp(binary,
                            "--headless --rounds 1 --seed " + std::to_string(seed) + " --data-dir '" +
                                data.Path().string() + "'",
                            false);
    std::istringstream lines(run.output);
    nlohmann::json round;
    // The output is one JSON object per line, the tutorial's first and then the round's. Each line
    // overwrites the one before, so the normal round is what remains. A line that is not JSON
    // makes parse throw and fails the test.
    for (std::string line; std::getline(lines, line);) {
        round = nlohmann::json::parse(line);
    }
    return round;
}

TEST(BalanceCommandTest, TheReportAgreesWithTheSessionsPlayedOneByOne) {
    const std::string binary = testsupport::AppBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "OA_APP names the outfit-arena binary; ctest sets it";
    }
    const testsupport::TempDir out;
    const auto run = RunApp(binary, "balance --sessions 2 --rounds 1 --jobs 2 --seed 7 --out '" +
                                        out.Path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("balance: 2 of 2 sessions of 1 rounds"), std::string::npos) << run.output;

    nlohmann::json report;
    std::ifstream(out.Path() / "balance.json") >> report;
    std::ifstream svg(out.Path() / "balance.svg");
    EXPECT_TRUE(svg.good());

    // The command was given seed 7 and two sessions, which stand for seeds 7 and 8; these two runs
    // replay them singly.
    const nlohmann::json first = SessionRound(binary, 7);
    const nlohmann::json second = SessionRound(binary, 8);
    const auto& round = report["perRound"][0];
    // With two sessions the report's minimum and maximum must be the two values themselves, and
    // the mean half their sum: 10 and 14 steps would give 12.
    EXPECT_EQ(round["followers"]["min"], std::min(first["followers"], second["followers"]));
    EXPECT_EQ(round["followers"]["max"], std::max(first["followers"], second["followers"]));
    EXPECT_EQ(round["steps"]["mean"], (first["steps"].get<double>() + second["steps"].get<double>()) / 2);
    EXPECT_EQ(round["outfitScore"]["mean"],
              (first["outfitScore"].get<double>() + second["outfitScore"].get<double>()) / 2);
    int shown = 0;
    for (const auto& session : {first, second}) {
        // An offer that was not shown may be absent from a summary, so a missing entry counts as
        // 0. The report is read the same way below, so the test also holds when neither seed shows
        // the offer.
        shown += session["offers"].value("moreTickets", nlohmann::json::object()).value("shown", 0);
    }
    EXPECT_EQ(report["offers"].value("moreTickets", nlohmann::json::object()).value("shown", 0), shown);
    // The sessions' working directory must be gone once every session has succeeded.
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "sessions"));
}

} // namespace
