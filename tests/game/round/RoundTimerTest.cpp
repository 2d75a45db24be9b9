// The round timer on the real "Gameplay" scene: the countdown and its display, pauses, the end
// of time in the tutorial and in normal rounds, and the one second chance.

#include "game/round/PlayingRound.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::frameSeconds;
using roundtest::PlayingRound;

// At 60 frames a second, 0.05 seconds are about three frames.
constexpr float almostOut = 0.05f; // a few frames of time left
constexpr int framesPerSecond = 60;

// An empty handle counts as not showing, and so does an object whose parent is switched off.
bool Showing(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

class RoundTimerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;

    // Steps until the time-over offer is up; returns the frames it took.
    static int RunOut(PlayingRound& play) {
        play.Timer().timeRemaining = almostOut;
        int frames = 0;
        // Also stops at the podium, so a round that skips the offer does not run into the limit.
        // Callers therefore check for themselves that the panel is up.
        play.session->StepUntil([&] {
            ++frames;
            return Showing(play.Hud().timeOverPanel) || play.AtPodium();
        });
        return frames;
    }

    // Steps until the round is at the podium; returns the frames it took.
    static int FramesToPodium(PlayingRound& play, int limit) {
        int frames = 0;
        // Tested before the first step, so a round already at the podium gives 0. Reaching the
        // limit is no failure here; the caller sees it in the count.
        while (!play.AtPodium() && frames < limit) {
            play.session->Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(RoundTimerTest, SixtySecondsShowSixtyThenTheTruncatedSecondsOncePerSecond) {
    PlayingRound play(dir.Path(), false);
    play.StartPlay();
    TimeManager& timer = play.Timer();
    timer.timeRemaining = 60.0f;
    play.session->Step();
    ASSERT_TRUE(timer.timerIsRunning);
    const engine::ui::Text& text = *timer.timeText;
    EXPECT_EQ(text.text, "60");

    std::vector<int> changeFrames;
    std::string shown = text.text;
    // Ten seconds are 600 frames, and the one extra lets the tenth change come a frame late.
    for (int frame = 1; frame <= 10 * framesPerSecond + 1; ++frame) {
        play.session->Step();
        if (text.text != shown) {
            shown = text.text;
            changeFrames.push_back(frame);
            // Compared just when the text changes, because between changes it may lag behind the
            // running time.
            EXPECT_EQ(shown, std::to_string(static_cast<int>(timer.timeRemaining))) << "at frame " << frame;
        }
    }
    ASSERT_EQ(changeFrames.size(), 10u) << "one change per second of game time";
    // Change k is expected at frame (k + 1) * 60, so the first falls near frame 60 and the tenth
    // near frame 600.
    for (size_t k = 0; k < changeFrames.size(); ++k) {
        // The frame in which one more whole second has passed (within the float steps).
        EXPECT_NEAR(changeFrames[k], static_cast<int>(k + 1) * framesPerSecond, 1) << "change " << k + 1;
    }
}

TEST_F(RoundTimerTest, APopupThatPausesTheGameStopsTheCount) {
    PlayingRound play(dir.Path(), false);
    GameplayHandler& round = play.StartPlay();
    play.session->Step(30);
    TimeManager& timer = play.Timer();
    round.OnNotEnoughTickets();
    // The rest of the test means nothing unless the popup has really stopped the time.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    const float left = timer.timeRemaining;
    const std::string shown = timer.timeText->text;
    play.session->Step(5 * framesPerSecond);
    EXPECT_EQ(timer.timeRemaining, left);
    EXPECT_EQ(timer.timeText->text, shown);

    // Sets the scale by hand instead of closing the popup, which is enough for the timer to go on.
    engine::Time::SetTimeScale(1.0f);
    play.session->Step();
    // One frame's worth of time is gone, so the five paused seconds are not taken off afterwards.
    EXPECT_NEAR(timer.timeRemaining, left - frameSeconds, 1e-4f);
}

TEST_F(RoundTimerTest, TheTutorialGoesToThePodiumAtZeroWithoutAnOffer) {
    PlayingRound play(dir.Path(), true);
    GameplayHandler& round = play.StartPlay();
    bool offered = false;
    play.Timer().timeRemaining = almostOut;
    play.session->StepUntil(
        [&] {
            // Looked at in each frame, because an offer that came and went would leave no trace at
            // the podium. The limit of 10 frames is also far too short for an offer to run out.
            offered = offered || Showing(play.Hud().timeOverPanel);
            return play.AtPodium();
        },
        10);
    EXPECT_FALSE(offered);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(round.timeManagerObject->activeSelf()) << "the podium switches the timer off";
    // The event stores its params as a string holding JSON, so the comparison is of exact text,
    // spacing included.
    EXPECT_EQ(play.session->Events().back()["params"], R"({"Progression":{"Level_1":"EnterPodium"}})");
}

TEST_F(RoundTimerTest, DecliningOrLettingTheOfferRunOutLeadsToThePodium) {
    struct Case {
        const char* name;
        const char* button; // pressed a second into the offer; none: the player does nothing
        bool videoReady;
        int framesToPodium; // after that second
    };
    // The offer lasts seven seconds and one has passed before the button is pressed, which leaves
    // 6 * 60 = 360 frames where nothing ends it early. Declining ends it at once.
    const Case cases[] = {
        {"no thanks", "NoButton", true, 0},
        {"nothing pressed", nullptr, true, 6 * framesPerSecond},
        {"yes without a ready video", "YesButton", false, 6 * framesPerSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory per case keeps one round's saved data out of the next.
        testsupport::TempDir caseDir;
        PlayingRound play(caseDir.Path(), false);
        play.StartPlay();
        // Set before the time runs out, so the offer already finds the video ready or not.
        play.ads->rewardedReady = c.videoReady;
        RunOut(play);
        UIManager& hud = play.Hud();
        ASSERT_TRUE(Showing(hud.timeOverPanel));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(play.Timer().secondChance);
        EXPECT_EQ(play.Timer().timeRemaining, 0.0f);

        // The bar moves although the time scale is 0, so the offer does not count in scaled game
        // time.
        play.session->Step(framesPerSecond);
        EXPECT_NEAR(hud.timeOverFillImage->fillAmount(), 6.0f / 7.0f, 0.01f) << "the bar shows what is left";
        if (c.button) {
            PlayingRound::Press(*hud.timeOverPanel, c.button);
        }
        EXPECT_EQ(play.ads->rewardedShown, 0);
        // The limit of 600 frames lies well above the longest expected wait of 360, so a late
        // podium shows up as a wrong count.
        EXPECT_NEAR(FramesToPodium(play, 10 * framesPerSecond), c.framesToPodium, 1);
        EXPECT_TRUE(play.AtPodium());
        EXPECT_FALSE(Showing(hud.timeOverPanel));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(RoundTimerTest, TheTimeOverOfferDoesNotRunOutWhileTheApplicationPauseIsHeld) {
    PlayingRound play(dir.Path(), false);
    play.StartPlay();
    RunOut(play);
    UIManager& hud = play.Hud();
    ASSERT_TRUE(Showing(hud.timeOverPanel));
    play.session->Step(framesPerSecond);
    const float left = hud.timeOverFillImage->fillAmount();

    engine::Engine& engine = play.session->Engine();
    engine.HoldApplicationPause("focus"); // the window is away for 20 s
    // Twenty seconds are far more than the six the offer has left, so one that kept counting would
    // have ended.
    play.session->Step(20 * framesPerSecond);
    engine.ReleaseApplicationPause("focus");
    play.session->Step();
    EXPECT_TRUE(Showing(hud.timeOverPanel));
    // The frame after the release costs about 1/420 of the bar, well within the tolerance.
    EXPECT_NEAR(hud.timeOverFillImage->fillAmount(), left, 0.01f);
    EXPECT_FALSE(play.AtPodium());
}

TEST_F(RoundTimerTest, TheRewardGivesExactlyThirtySecondsAndTheNextZeroGoesToThePodium) {
    PlayingRound play(dir.Path(), false);
    play.StartPlay();
    play.Timer().timeRemaining = 12.0f; // time left when the offer comes does not count
    RunOut(play);
    UIManager& hud = play.Hud();
    ASSERT_TRUE(Showing(hud.timeOverPanel));
    ASSERT_TRUE(PlayingRound::Press(*hud.timeOverPanel, "YesButton"));
    EXPECT_EQ(play.ads->rewardedShown, 1);

    // The video is up without a reward yet: the offer no longer runs out.
    play.session->Step(10 * framesPerSecond);
    // Ten seconds exceed the offer's full seven, so it must have stopped counting when the video
    // opened.
    EXPECT_FALSE(play.AtPodium());
    EXPECT_TRUE(Showing(hud.timeOverPanel));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // Stands for the finished video. No frame is stepped before the checks, so the reward has to
    // take effect within this call, and the 30 seconds can be compared exactly.
    AdsManager::Instance->InvokeReward();
    TimeManager& timer = play.Timer();
    EXPECT_EQ(timer.timeRemaining, 30.0f);
    EXPECT_TRUE(timer.timerIsRunning);
    EXPECT_FALSE(Showing(hud.timeOverPanel));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    bool offeredAgain = false;
    int frames = 0;
    play.session->StepUntil(
        [&] {
            ++frames;
            offeredAgain = offeredAgain || Showing(hud.timeOverPanel);
            return play.AtPodium();
        },
        40 * framesPerSecond);
    EXPECT_FALSE(offeredAgain);
    // Thirty seconds are 1800 frames; the three allowed either way cover rounding and the frames
    // at both ends.
    EXPECT_NEAR(frames, 30 * framesPerSecond, 3);
}

} // namespace
