// The window's placement kept between runs: a round trip, a damaged or out-of-range file.

#include "frontend/platform/WindowSettings.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using frontend::WindowPlacement;
using frontend::WindowSettings;

class WindowSettingsTest : public ::testing::Test {
protected:
    // Declared before the sink, whose callback appends to it, so it is built earlier and destroyed
    // later than the sink.
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{
        [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); }};
    testsupport::TempDir dir;
    // The folders below the temporary directory do not exist at first, so a successful save also
    // shows that they get created.
    WindowSettings settings{dir.Path() / "config" / "outfit-arena" / "settings.json"};

    void Store(const std::string& text) {
        // Needed because the damaged files are written before anything has been saved.
        std::filesystem::create_directories(settings.File().parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the test loads it.
        std::ofstream(settings.File(), std::ios::binary) << text;
    }
};

TEST_F(WindowSettingsTest, APlacementComesBackAsItWasSaved) {
    // Covers a negative coordinate and a placement with no position; both must survive the round
    // trip.
    const WindowPlacement placements[] = {
        {{1600, 900}, glm::ivec2(40, -20), true},
        {{800, 600}, std::nullopt, false},
    };
    for (const WindowPlacement& placement : placements) {
        ASSERT_TRUE(settings.Save(placement));
        EXPECT_EQ(settings.Load(), placement);
    }
    // No temporary file may be left beside the settings after saving.
    EXPECT_FALSE(std::filesystem::exists(settings.File().string() + ".tmp"));
}

TEST_F(WindowSettingsTest, NoFileGivesTheDefaultsSilently) {
    EXPECT_EQ(settings.Load(), WindowPlacement{});
    EXPECT_TRUE(logged.empty());
}

TEST_F(WindowSettingsTest, ADamagedFileIsIgnoredWithOneLine) {
    // In order: cut-off JSON, another version, a width too small, x without y, a string for a
    // boolean, and an array for the object. One bad field discards the whole file, not just that
    // field.
    const char* damaged[] = {
        R"({"version":1,"window":{"width":1600,"hei)",
        R"({"version":2,"window":{"width":1600,"height":900,"fullscreen":false}})",
        R"({"version":1,"window":{"width":5,"height":900,"fullscreen":false}})",
        R"({"version":1,"window":{"width":1600,"height":900,"x":10,"fullscreen":false}})",
        R"({"version":1,"window":{"width":1600,"height":900,"fullscreen":"yes"}})",
        R"([1,2,3])",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Store(text);
        // Clearing per case makes the count below mean one line for this file.
        logged.clear();
        EXPECT_EQ(settings.Load(), WindowPlacement{});
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("is damaged"), std::string::npos);
    }
    // A damaged file must not block the next save.
    ASSERT_TRUE(settings.Save({{1024, 768}, std::nullopt, false}));
    EXPECT_EQ(settings.Load().size, glm::ivec2(1024, 768));
}

} // namespace
