/*
 * Presses an invisible control in the screen corner and checks that the fifth press turns the logs
 * on. The control lives for a limited time, so the presses are made one per stepped frame and the
 * last test lets that time run out. Results are read from the engine's log switch, the saved
 * preferences and the toasts in the traffic file.
 */
#include "monetization/services/MonetizationDebugger.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ImmediateGui.h"
#include "monetization/ads/AdConstants.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class MonetizationDebuggerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};
    engine::ui::ImmediateGui& gui = engine.Module<engine::ui::ImmediateGui>();
    // Initialised before SetUp turns the logs off, so TearDown can restore the setting the test
    // run began with.
    bool logsWereOn = engine::Log::IsEnabled();
    MonetizationDebugger* debugger = nullptr;

    void SetUp() override {
        engine::Log::SetEnabled(false);
        debugger =
            &engine.CreateGameObject(MonetizationDebugger::objectName).AddComponent<MonetizationDebugger>();
    }
    void TearDown() override { engine::Log::SetEnabled(logsWereOn); }

    // One press per frame, as a finger taps, somewhere in the bottom-right corner (1280 x 720).
    void PressTimes(int count, glm::vec2 point = {1200.0f, 700.0f}) {
        for (int i = 0; i < count; ++i) {
            gui.Press(point);
            engine.Step(0.1f);
        }
    }
    [[nodiscard]] int Toasts() const {
        std::ifstream in(dir.Path() / "sdk-traffic.jsonl");
        int toasts = 0;
        for (std::string line; std::getline(in, line);) {
            toasts += nlohmann::json::parse(line).value("call", "") == "showToast" ? 1 : 0;
        }
        return toasts;
    }
    [[nodiscard]] bool Alive() const { return !engine.FindObjectsOfType<MonetizationDebugger>().empty(); }
};

// The area starts at 80% of the width and 75% of the height: 1280 x 0.8 = 1024 and 720 x 0.75 =
// 540. It is drawn with an alpha of 0.
TEST_F(MonetizationDebuggerTest, TheControlCoversTheBottomRightFifthByQuarterInvisibly) {
    EXPECT_EQ(debugger->bottomRight.min, glm::vec2(1024.0f, 540.0f));
    EXPECT_EQ(debugger->bottomRight.max, glm::vec2(1280.0f, 720.0f));
    engine.Step(0.1f);
    ASSERT_EQ(gui.Commands().size(), 1u);
    EXPECT_EQ(gui.Commands()[0].label, "Use Logs");
    EXPECT_EQ(gui.Commands()[0].color.a, 0.0f);
}

TEST_F(MonetizationDebuggerTest, FivePressesSwitchTheLogsOnAndSaveTheFlagOnce) {
    PressTimes(4);
    EXPECT_FALSE(engine::Log::IsEnabled());
    // These are presses 5 to 7. The fifth switches the logs on; the other two are counted but must
    // not bring a second toast.
    PressTimes(3);
    EXPECT_TRUE(engine::Log::IsEnabled());
    EXPECT_EQ(debugger->logsCount, 7);
    EXPECT_EQ(Toasts(), 1);
    std::ifstream saved(dir.Path() / "prefs.json");
    EXPECT_EQ(nlohmann::json::parse(saved)["entries"]["UseLogs"], (nlohmann::json{{"int", 1}}));
}

// The first point is left of 1024 and the second is above 540, so each misses the area on one axis
// only.
TEST_F(MonetizationDebuggerTest, PressesElsewhereDoNotCount) {
    PressTimes(5, {1000.0f, 700.0f});
    PressTimes(5, {1200.0f, 500.0f});
    EXPECT_EQ(debugger->logsCount, 0);
    EXPECT_FALSE(AdConstants::UseLogs());
}

TEST_F(MonetizationDebuggerTest, FourPressesThenTheTenSecondsEndAndNothingHappens) {
    PressTimes(4);
    // Four presses took 0.4 seconds, and up to 100 more steps of 0.1 add 10, which goes past the
    // ten-second limit. The loop ends early once the component is gone.
    for (int i = 0; i < 100 && Alive(); ++i) {
        engine.Step(0.1f);
    }
    EXPECT_FALSE(Alive());
    // This would have been the fifth press, but it comes after the removal and changes nothing.
    PressTimes(1);
    EXPECT_FALSE(AdConstants::UseLogs());
    EXPECT_EQ(Toasts(), 0);
    EXPECT_TRUE(gui.Commands().empty());
}

} // namespace
