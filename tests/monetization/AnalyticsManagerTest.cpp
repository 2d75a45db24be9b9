/*
 * Checks how a list of strings turns into nested JSON and how that text reaches the event log. The
 * first tests call the converter directly and need no engine. The later ones send whole events
 * through an engine in a temporary directory and read events.jsonl back. Both meet in the "params"
 * field, which holds the converter's text as a string.
 */
#include "monetization/services/AnalyticsManager.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct JsonCase {
    std::vector<std::string> data;
    std::string json;
};

class GetJsonFromParamsTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(GetJsonFromParamsTest, NestsTheElementsWithTheLastInnermost) {
    EXPECT_EQ(AnalyticsManager::GetJsonFromParams(GetParam().data), GetParam().json);
}

// The nesting is built around the last element: "Start" is wrapped as the value of "Level_5", and
// that object as the value of "Progression". A single element has nothing to wrap it and stays a
// bare string. Numbers stay text, so 4 comes out as "4".
INSTANTIATE_TEST_SUITE_P(
    Examples, GetJsonFromParamsTest,
    ::testing::Values(JsonCase{{"Monetization", "InternetPopup", "Show"},
                               R"({"Monetization":{"InternetPopup":"Show"}})"},
                      JsonCase{{"Rate", "4"}, R"({"Rate":"4"})"}, JsonCase{{"Show"}, R"("Show")"},
                      JsonCase{{"Progression", "Level_5", "Start"}, R"({"Progression":{"Level_5":"Start"}})"},
                      JsonCase{{"MemorySize", "3.8", "4"}, R"({"MemorySize":{"3.8":"4"}})"},
                      JsonCase{{"Say \"hi\"", "C:\\path"}, R"({"Say \"hi\"":"C:\\path"})"}));

TEST(GetJsonFromParamsTest, AnyTextGivesJsonThatReadsBackAsTheElements) {
    // Quote, backslash, line break, tab and a control character all need escaping. The result is
    // parsed back because JSON allows more than one spelling for some of them.
    const std::vector<std::string> data{"a\"b", "back\\slash", "line\nbreak\t\x01"};
    const auto parsed = nlohmann::json::parse(AnalyticsManager::GetJsonFromParams(data));
    EXPECT_EQ(parsed[data[0]][data[1]], data[2]);
}

class ReportCustomEventTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};

    [[nodiscard]] std::vector<nlohmann::json> Events() const {
        std::ifstream in(dir.Path() / "events.jsonl");
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }
};

TEST_F(ReportCustomEventTest, SendsTheTypeNameAndTheNestedParameters) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Progression", "Tutorial", "Start"});
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Rate", "4"});
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // Equality of the whole object also rules out any key besides the name and the parameters.
    EXPECT_EQ(events[0],
              (nlohmann::json{{"name", "GameData"}, {"params", R"({"Progression":{"Tutorial":"Start"}})"}}));
    EXPECT_EQ(events[1], (nlohmann::json{{"name", "Extras"}, {"params", R"({"Rate":"4"})"}}));
}

TEST_F(ReportCustomEventTest, AnEmptyListSendsNothing) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {});
    // Holds whether the log is empty or was never created, since both read back as no events.
    EXPECT_TRUE(Events().empty());
}

} // namespace
