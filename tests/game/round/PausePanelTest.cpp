// The back key's rule and the pause panel on a round played from the splash: the panel stops
// every game frame and the sound until it is resumed, it does not open over a popup that holds
// the time scale or where a back button takes the key, and home lets go of the pause before
// the scene change.

#include "game/round/PausePanel.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "game/ranking/PodiumSession.h"
#include "game/round/TimeManager.h"
#include "game/round/UIManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using podiumtest::PodiumSession;

const auto noBackButton = [] { return false; };

class PausePanelTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    PodiumSession session{dir.Path(), [](GameData& data) { data.isTutorial = false; }};

    PausePanel& Panel() { return *PausePanel::instance; }
    bool SoundHeld() { return session.Engine().Module<engine::AudioSystem>().IsPauseHeld(); }
};

TEST_F(PausePanelTest, OnTheWheelAndInPlayTheBackKeyPausesEveryGameFrameUntilItIsPressedAgain) {
    for (const bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "play" : "wheel");
        if (inPlay) {
            session.StartPlay();
        }
        PausePanel::OnBackKey(noBackButton);
        ASSERT_TRUE(Panel().IsShown());
        EXPECT_TRUE(Panel().panel->activeInHierarchy());
        EXPECT_TRUE(SoundHeld());
        const auto frames = engine::Time::frameCount();
        const float left = session.Round().timeManager->timeRemaining;
        session.Step(120);
        EXPECT_EQ(engine::Time::frameCount(), frames);
        EXPECT_EQ(session.Round().timeManager->timeRemaining, left);

        PausePanel::OnBackKey(noBackButton);
        EXPECT_FALSE(Panel().IsShown());
        session.Step();
        EXPECT_FALSE(SoundHeld()) << "the sound resumes with the first game frame";
        EXPECT_GT(engine::Time::frameCount(), frames);
    }
}

TEST_F(PausePanelTest, ABackButtonOrAPopupHoldingTheTimeScaleKeepsTheKey) {
    session.StartPlay();
    int backPresses = 0;
    PausePanel::OnBackKey([&] { return ++backPresses > 0; });
    EXPECT_EQ(backPresses, 1);
    EXPECT_FALSE(Panel().IsShown());

    UIManager::instance->ShowAdPanel(); // a popup: the time scale is 0 until it closes
    PausePanel::OnBackKey(noBackButton);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(session.Engine().IsApplicationPauseHeld());

    session.StepUntil([] { return engine::Time::timeScale() == 1.0f; }, 300);
    session.Engine().HoldApplicationPause("ad");
    EXPECT_FALSE(Panel().Open()) << "another holder (a full-screen ad) has paused the game";
    session.Engine().ReleaseApplicationPause("ad");
}

TEST_F(PausePanelTest, HomeLetsGoOfThePauseBeforeTheSceneChange) {
    session.StartPlay();
    ASSERT_TRUE(Panel().Open());
    Panel().Home();
    EXPECT_FALSE(session.Engine().IsApplicationPauseHeld());
    EXPECT_FALSE(SoundHeld());
    session.StepUntil([&] { return session.Engine().Scenes().GetActiveScene().name() == "MainMenu"; }, 600);
}

TEST_F(PausePanelTest, TheTogglesMuteTheMusicAndTheSoundAndShowWhich) {
    ASSERT_TRUE(Panel().Open());
    AudioManager& audio = *AudioManager::Instance;
    Panel().SetMusic(false);
    EXPECT_TRUE(audio.MusicSource->mute);
    EXPECT_FALSE(audio.SFXSource->mute);
    EXPECT_TRUE(Panel().musicOffButton->activeSelf());
    EXPECT_FALSE(Panel().musicOnButton->activeSelf());
    Panel().SetSound(false);
    Panel().SetMusic(true);
    EXPECT_FALSE(audio.MusicSource->mute);
    EXPECT_TRUE(audio.SFXSource->mute);
    EXPECT_TRUE(Panel().sfxOffButton->activeSelf());
    Panel().Resume();
}

} // namespace
