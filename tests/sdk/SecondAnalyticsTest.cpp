/*
 * Reports events through an engine's analytics module and reads the resulting JSON Lines file back
 * from a temporary data directory, within one engine run and across two.
 */
#include "sdk/SecondAnalytics.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// A blank or torn line makes json::parse throw, which fails the test instead of shortening the
// list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(SecondAnalyticsTest, AppendsOneLinePerEventWithTheParameterTextVerbatim) {
    testsupport::TempDir dir;
    engine::Engine engine({dir.Path(), 1, {}});
    auto& analytics = engine.Module<sdk::SecondAnalytics>();
    analytics.ReportEvent("GameData", R"({"Progression":{"Tutorial":"Start"}})");
    analytics.ReportEvent("Extras", R"({"Rate":"4"})");
    // The text ends in a bare quote and backslash; unless both are escaped in the file, this line
    // won't parse back.
    analytics.ReportEvent("Extras", "not json at all: \"\\");

    ASSERT_EQ(analytics.EventLogFile(), dir.Path() / "events.jsonl");
    const auto lines = ReadLines(analytics.EventLogFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "GameData");
    EXPECT_EQ(lines[0]["params"], R"({"Progression":{"Tutorial":"Start"}})");
    EXPECT_EQ(lines[1]["params"], R"({"Rate":"4"})");
    EXPECT_EQ(lines[2]["params"], "not json at all: \"\\");
}

TEST(SecondAnalyticsTest, KeepsEarlierRunsEvents) {
    testsupport::TempDir dir;
    // Each pass destroys its engine, so the second opens an existing file; truncating it would
    // leave one line, not two.
    for (int run = 0; run < 2; ++run) {
        engine::Engine engine({dir.Path(), 1, {}});
        engine.Module<sdk::SecondAnalytics>().ReportEvent("GameData", "\"x\"");
    }
    EXPECT_EQ(ReadLines(dir.Path() / "events.jsonl").size(), 2u);
}

} // namespace
