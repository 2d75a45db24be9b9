#include "sdk/StandInConfig.h"

#include "oa/BuildPaths.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using sdk::ConfigError;
using sdk::StandInConfig;

struct Refusal {
    const char* file;
    const char* message; // the whole one-line refusal
};

class ConfigRefusalTest : public ::testing::TestWithParam<Refusal> {};

// FAIL covers the case where nothing is thrown, since a parse that wrongly succeeds would
// otherwise pass unnoticed. An exception of another type isn't caught here, and GoogleTest reports
// it as a failure.
TEST_P(ConfigRefusalTest, RefusesTheFileNamingTheKey) {
    try {
        (void)StandInConfig::Parse(GetParam().file);
        FAIL() << "accepted " << GetParam().file;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Messages carry the full path to the fault, with array indexes from zero: in the row with two
// changes, 5 is accepted and -1 refused, hence changes[1]. Syntax errors and 1e999, which
// overflows a double, are refused by the JSON parser, so those messages name no key. The
// nine-digit consent answer is one character short of the ten required.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, ConfigRefusalTest,
    ::testing::Values(
        Refusal{R"({"netwrok":{}})", "netwrok: unknown key"},
        Refusal{R"({"network":{"onlin":true}})", "network.onlin: unknown key"},
        Refusal{R"({"network":{"online":"yes"}})", "network.online: expected true or false"},
        Refusal{R"({"network":{"changes":{}}})", "network.changes: expected an array"},
        Refusal{R"({"network":{"changes":[{"at":5},{"at":-1}]}})",
                "network.changes[1].at: expected a number from 0 to 1e+09"},
        Refusal{R"({"network":{"changes":[{"at":1,"offline":true}]}})",
                "network.changes[0].offline: unknown key"},
        Refusal{
            R"({"appServices":{"dependencies":"Maybe"}})",
            R"(appServices.dependencies: expected "Available", "UnavailableDisabled", "UnavailableInvalid", )"
            R"("UnavailableMissing", "UnavailablePermission", "UnavailableUpdateRequired", "UnavailableUpdating" )"
            R"(or "UnavailableOther")"},
        Refusal{R"({"appServices":{"dependencySeconds":1e999}})",
                "not valid JSON: number overflow parsing '1e999'"},
        Refusal{R"({"language":"English",})",
                "not valid JSON: parse error at line 1, column 23: syntax error while parsing object key - "
                "unexpected '}'; expected string literal"},
        Refusal{R"({"appServices":{"dependencySeconds":-0.5}})",
                "appServices.dependencySeconds: expected a number from 0 to 3600"},
        Refusal{R"({"android":{"advertisingId":1}})", "android.advertisingId: expected true or false"},
        Refusal{R"({"language":7})", "language: expected a text"},
        Refusal{R"({"consent":{"region":"EU"}})", R"(consent.region: expected "EEA" or "other")"},
        Refusal{R"({"consent":{"answer":"111111111"}})",
                R"(consent.answer: expected "accept-all", "reject-all", "none" or ten "0"/"1" characters)"},
        Refusal{R"({"consent":{"silent":"yes"}})", "consent.silent: expected true or false"},
        Refusal{R"([])", "the file: expected an object"}));

TEST(StandInConfigTest, LeftOutKeysReadTheirDefaultsAndGivenOnesTheirValues) {
    const StandInConfig defaults;
    EXPECT_EQ(defaults.Value("network.online"), true);
    EXPECT_EQ(defaults.Value("language"), "English");
    // Value falls back to the default, so only IsSet tells a key given in the file from one left
    // out.
    EXPECT_FALSE(defaults.IsSet("network.online"));

    const auto config = StandInConfig::Parse(R"({"network":{"changes":[{"at":2}]},"language":"German"})");
    EXPECT_EQ(config.Value("network.online"), true);
    EXPECT_EQ(config.Value("network.changes").size(), 1u);
    EXPECT_EQ(config.Value("language"), "German");
    EXPECT_TRUE(config.IsSet("network.changes"));
    // Giving the network section doesn't mark its other keys as set; each key is tracked by
    // itself.
    EXPECT_FALSE(config.IsSet("network.online"));
    // Asking for an unknown path is a caller's mistake, so it throws out_of_range and not the
    // ConfigError used for bad files.
    EXPECT_THROW((void)config.Value("network.nothing"), std::out_of_range);
}

TEST(StandInConfigTest, EveryDefaultIsAValueItsKeyAccepts) {
    const StandInConfig defaults;
    for (const auto& section : sdk::StandInSections()) {
        for (const auto& key : section.rule.Keys()) {
            const std::string path = section.name + "." + key.name;
            // Check returns nullopt when the value is accepted, and otherwise something that
            // describes the refusal.
            EXPECT_EQ(key.rule.Check(defaults.Value(path), path), std::nullopt);
        }
    }
    // A negative revenue is a legal value, unlike the negative times refused above.
    EXPECT_NO_THROW((void)StandInConfig::Parse(R"({"secondary":{"revenueMicros":-1}})"));
}

TEST(StandInConfigTest, AFileRefusalStartsWithTheFileName) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "world.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << R"({"network":{"online":0}})";
    try {
        (void)StandInConfig::Load(file);
        FAIL();
    } catch (const ConfigError& error) {
        // The number 0 isn't converted to false, and Load puts the path before the same message
        // Parse gives.
        EXPECT_EQ(std::string(error.what()), file.string() + ": network.online: expected true or false");
    }
    EXPECT_THROW((void)StandInConfig::Load(dir.Path() / "missing.json"), ConfigError);
}

// Relies on OA_CONTENT_DIR having no trailing slash: the parent of a/content is a, but the parent
// of a/content/ is a/content.
const std::filesystem::path checkout = std::filesystem::path(OA_CONTENT_DIR).parent_path();

TEST(StandInConfigTest, TheDocumentedExampleIsAccepted) {
    const auto config = StandInConfig::Load(checkout / "docs" / "sdk-config.example.json");
    EXPECT_EQ(config.Value("network.changes").size(), 2u);
}

TEST(StandInConfigTest, TheReadmeTableHoldsEveryKey) {
    // If the README can't be opened the text stays empty, and the searches below then fail for
    // each path.
    std::ifstream in(checkout / "README.md");
    std::ostringstream readme;
    readme << in.rdbuf();
    for (const sdk::ConfigKey& section : sdk::StandInSections()) {
        std::vector<std::string> paths;
        for (const sdk::ConfigKey& key : section.rule.Keys()) {
            paths.push_back(section.name + "." + key.name);
        }
        // A section without nested keys is itself a setting, so its bare name is looked up;
        // otherwise it would go unchecked.
        if (paths.empty()) {
            paths.push_back(section.name);
        }
        for (const std::string& path : paths) {
            // The bars and backticks make the search match a whole table cell, so a longer key
            // can't stand in for a shorter one. Padding the cell with extra spaces breaks the
            // match.
            EXPECT_NE(readme.str().find("| `" + path + "` |"), std::string::npos) << path;
        }
    }
}

} // namespace
