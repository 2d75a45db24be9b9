/*
 * Tests that named pause holds stop game frames and sound while real time runs on, and when the
 * engine calls its outside hooks. PauseRecorder writes each callback into the fixture's log, Frame
 * steps a quarter of a second, and Take hands the log over and empties it, so an expectation
 * covers only the calls since the last Take.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Component;
using engine::Engine;

class PauseRecorder : public Component {
public:
    explicit PauseRecorder(std::vector<std::string>& log) : log(log) {}
    void Update() override { log.emplace_back("Update"); }
    void LateUpdate() override { log.emplace_back("LateUpdate"); }
    void OnApplicationPause(bool paused) override { log.emplace_back(paused ? "Pause" : "Resume"); }

private:
    std::vector<std::string>& log;
};

class ApplicationPauseTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::vector<std::string> log;
    // Declared after dir and log, so it is destroyed before them; the recorder inside it keeps a
    // reference to log.
    Engine engine{{dir.Path(), 1}};

    void SetUp() override { engine.CreateGameObject("recorder").AddComponent<PauseRecorder>(log); }
    void Frame() { engine.Step(0.25f); }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(ApplicationPauseTest, NoGameFrameRunsUntilTheLastHolderLetsGo) {
    Frame();
    Take();
    engine.HoldApplicationPause("ad");
    // The second hold comes from another thread, and the join makes sure it is in place before the
    // next frame.
    std::thread([&] { engine.HoldApplicationPause("focus"); }).join();
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Calls{"Pause"}));
    // Only the frame before the hold moved game time, while all three steps of 0.25 count as real
    // time.
    EXPECT_DOUBLE_EQ(engine.Clock().time, 0.25);
    EXPECT_DOUBLE_EQ(engine.Clock().unscaledTime, 0.25);
    EXPECT_DOUBLE_EQ(engine.Clock().realtimeSinceStartup, 0.75);

    engine.ReleaseApplicationPause("focus");
    Frame();
    EXPECT_EQ(Take(), Calls{}) << "the ad still holds the pause";
    EXPECT_TRUE(engine.Module<engine::AudioSystem>().IsPauseHeld())
        << "a holder that never touched the sound still silences it";
    engine.ReleaseApplicationPause("ad");
    Frame();
    EXPECT_EQ(Take(), (Calls{"Resume", "Update", "LateUpdate"}));
    EXPECT_FALSE(engine.Module<engine::AudioSystem>().IsPauseHeld());
    // The first frame and this one add up to 0.5; the paused steps are not made up for.
    EXPECT_DOUBLE_EQ(engine.Clock().time, 0.5);
    EXPECT_EQ(engine.Clock().frameCount, 2u);
}

TEST_F(ApplicationPauseTest, OutsideServicesWaitRunsWhilePausedAndTheDrainRunsLast) {
    std::vector<double> waits;
    engine.SetOutsideServicesWait([&](double now) { waits.push_back(now); });
    engine.SetMainThreadDrain([&] { log.emplace_back("Drain"); });
    engine.HoldApplicationPause("ad");
    Frame();
    engine.ReleaseApplicationPause("ad");
    Frame();
    // The paused frame already passes 0.25, so the wait is given a time that runs on during a
    // pause.
    EXPECT_EQ(waits, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(Take(), (Calls{"Pause", "Resume", "Update", "LateUpdate", "Drain"}));
}

} // namespace
