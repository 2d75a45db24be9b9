// Headless sessions as a user runs them: `outfit-arena --headless --rounds N` plays the
// tutorial and N rounds, prints one summary per round and leaves a saved record and an
// analytics log that agree with the summaries.

#include "support/AppTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::RunApp;

// Read in binary so that files can be compared byte for byte. A file that cannot be opened gives
// an empty text, not an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each line must be a JSON value by itself; parse throws on anything else, a blank line included,
// and the test fails.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class SessionCommandTest : public testsupport::AppTest {
protected:
    // The caller names the data directory, so one test can play the same session twice without the
    // second run finding the first one's save.
    [[nodiscard]] testsupport::AppOutcome Session(const std::string& flags,
                                                  const testsupport::TempDir& where) const {
        return RunApp(binary, "--headless " + flags + " --data-dir '" + where.Path().string() + "'", false);
    }
    [[nodiscard]] nlohmann::json StoredRecord() const {
        const auto run = RunApp(binary, "prefs get GameData_PrefsKey" + DataDir(), false);
        return nlohmann::json::parse(run.output);
    }
    // Reads the progress steps from the analytics log in the order they were written, as "level
    // step" texts such as "Level_1 Start".
    [[nodiscard]] std::vector<std::string> Progression() const {
        std::ifstream in(dir.Path() / "events.jsonl");
        std::vector<std::string> steps;
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event.value("name", "") != "GameData") {
                continue;
            }
            const auto progression =
                nlohmann::json::parse(event.at("params").get<std::string>()).at("Progression");
            for (const auto& [level, step] : progression.items()) {
                steps.push_back(level + " " + step.get<std::string>());
            }
        }
        return steps;
    }
};

TEST_F(SessionCommandTest, ThreeRoundsAgreeWithTheSavedRecordAndTheAnalytics) {
    const auto run = Session("--rounds 3 --seed 11", dir);
    ASSERT_EQ(run.exitCode, 0);
    const auto summaries = Lines(run.output);
    // Three rounds print four summaries, because the tutorial comes first as round 0.
    ASSERT_EQ(summaries.size(), 4u) << run.output;

    int averages = 0;
    for (size_t k = 0; k < summaries.size(); ++k) {
        const nlohmann::json& summary = summaries[k];
        EXPECT_EQ(summary.at("round"), k);
        EXPECT_EQ(summary.at("tutorial"), k == 0);
        EXPECT_EQ(summary.at("ratings").size(), k == 0 ? 1u : 4u);
        if (k > 0) {
            averages += summary.at("average").get<int>();
        }
        // Followers are a running total of 25 for each point of a round's average, and the
        // tutorial adds none: averages of 4, 3 and 5 give 0, 100, 175 and 300.
        EXPECT_EQ(summary.at("followers"), 25 * averages) << "round " << k;
    }
    EXPECT_EQ(summaries[0].at("steps"), 0);
    EXPECT_EQ(summaries[0].at("arena"), -1);

    const nlohmann::json record = StoredRecord();
    EXPECT_FALSE(record.at("isTutorial").get<bool>());
    EXPECT_EQ(record.at("levelCompleted"), 3);
    // Entry 4 of playerDetails is the player's. Its popularity equals the final follower total,
    // and its steps equal the last summary's value, not a sum over the summaries.
    EXPECT_EQ(record.at("playerDetails").at(4).at("popularityEarned"), 25 * averages);
    EXPECT_EQ(record.at("playerDetails").at(4).at("stepsCovered"), summaries.back().at("steps"));

    // Level_1 EnterPodium is expected twice: the first comes between the tutorial's start and
    // Level_1 Start, the second belongs to round 1 itself.
    EXPECT_EQ(Progression(),
              (std::vector<std::string>{"Tutorial Start", "Level_1 EnterPodium", "Level_1 Start",
                                        "Level_1 EnterPodium", "Level_1 Complete", "Level_2 Start",
                                        "Level_2 EnterPodium", "Level_2 Complete", "Level_3 Start",
                                        "Level_3 EnterPodium", "Level_3 Complete"}));
}

TEST_F(SessionCommandTest, TheSameSeedPlaysTheSameSession) {
    testsupport::TempDir other;
    const auto first = Session("--rounds 1 --seed 5", dir);
    // A separate data directory makes both runs start fresh; in the first one this run would
    // continue from a saved record.
    const auto second = Session("--rounds 1 --seed 5", other);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.output, second.output);
}

// The stand-ins' thread raises the scripted network changes while the bot plays; what every
// service received, and when, comes out the same byte for byte.
TEST_F(SessionCommandTest, TheSameSeedWritesTheSameAnalyticsAndTrafficWithTheStandInThreadBusy) {
    testsupport::TempDir other;
    const auto world = dir.Path() / "world.json";
    // Two changes share the time 4 on purpose: they must be raised in the same order in both runs,
    // or the traffic files differ.
    std::ofstream(world) << R"({"network":{"changes":[{"at":1.5,"online":false},{"at":4,"online":true},
                                                      {"at":4,"online":false},{"at":9.25,"online":true}]}})";
    const std::string flags = "--rounds 1 --seed 8 --sdk-config '" + world.string() + "'";
    ASSERT_EQ(Session(flags, dir).exitCode, 0);
    ASSERT_EQ(Session(flags, other).exitCode, 0);
    for (const char* file : {"events.jsonl", "sdk-traffic.jsonl"}) {
        SCOPED_TRACE(file);
        const std::string text = FileText(dir.Path() / file);
        // Two missing files would both read as empty and compare equal, so the text must hold
        // something first.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text, FileText(other.Path() / file));
    }
    const std::string traffic = FileText(dir.Path() / "sdk-traffic.jsonl");
    // The match includes the closing brace, so it fixes the whole line: its fields, their order
    // and the exact simulated time of the last scripted change. It also shows that the session
    // lasted past 9.25 seconds.
    EXPECT_NE(traffic.find(R"({"t":9.25,"sdk":"android","event":"connectivityChanged","online":true})"),
              std::string::npos);
    EXPECT_NE(traffic.find(R"("sdk":"secondAnalytics","call":"reportEvent","name":"GameData")"),
              std::string::npos);
}

TEST_F(SessionCommandTest, TheMenuFlagLeavesThroughTheHomeButton) {
    const auto run =
        RunApp(binary, "--headless --rounds 1 --menu --seed 2 --data-dir '" + dir.Path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("session: pressed the home button"), std::string::npos);
    EXPECT_NE(run.output.find("session: back in the main menu"), std::string::npos);
    // Going back to the menu must keep the finished round in the save without counting another.
    EXPECT_EQ(StoredRecord().at("levelCompleted"), 1) << "the round after the last one is left unplayed";
}

TEST_F(SessionCommandTest, ASessionThatCannotFinishInItsFramesFails) {
    // 600 frames are too few for the tutorial and a round, and the run must say so with exit code
    // 3 instead of ending as a success.
    const auto run = Session("--rounds 1 --frames 600", dir);
    EXPECT_EQ(run.exitCode, 3);
}

} // namespace
