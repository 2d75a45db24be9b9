// The round's rewarded buttons paid through the stand-in networks (the ads object as the splash
// builds it, started for real): the video covers the game with the application pause, so the
// round timer stands still across it, and the reward arrives after the video's end.

#include "engine/JsonField.h"
#include "game/round/PlayerManager.h"
#include "game/round/PlayingRound.h"
#include "monetization/ads/AdsManagerSetup.h"
#include "oa/BuildPaths.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::PlayingRound;

// Both networks get the same timings, so the tests do not depend on which of them serves the
// video. The short init and load times bring an ad up within setup's wait, while the 5 second
// video is long enough for a timer that ran behind it to be noticed.
constexpr const char* fastNetworks = R"({
  "mediation": {"initSeconds": 0.2, "loadSeconds": 0.2, "rewardedSeconds": 5},
  "secondary": {"initSeconds": 0.2, "loadSeconds": 0.2, "rewardedSeconds": 5}})";

// An unset or destroyed handle counts as not showing, and so does an object that is on itself but
// sits under a parent that is off.
bool Showing(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

class StandInAdsRoundTest : public ::testing::Test {
protected:
    // Declared before the session, so it is destroyed after it and the session never outlives its
    // data directory.
    testsupport::TempDir dir;
    std::unique_ptr<roundtest::RoundSession> session;

    void SetUp() override {
        // The record has to be on disk before the session that reads it is created; with
        // isTutorial false the tests get a normal round.
        roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
        session = std::make_unique<roundtest::RoundSession>(dir.Path());
        engine::Engine& engine = session->Engine();
        // The timings go in before the ads object is built and its networks are initialised, so
        // the networks start with them.
        engine.Module<sdk::StandInHost>().Configure(sdk::StandInConfig::Parse(fastNetworks),
                                                    sdk::StandInMode::Headless);
        const auto content =
            engine::JsonDocument::Load(std::filesystem::path(OA_CONTENT_DIR) / adsetup::contentFile);
        AdsManager& ads = adsetup::AddAdsManager(engine, content.Root());
        session->Step();
        ads.Initialize_AdNetworks();
        // The tests press rewarded buttons straight away, so a video has to be loaded by the end
        // of setup; 900 bounds the wait.
        session->StepUntil([&ads] { return ads.HasRewarded(); }, 900);
    }

    // Steps while a full-screen ad covers the game, then one frame for the reward's drain.
    void WatchTheVideo() {
        // The pause has to be seen held first. Right after the press it may not have begun, and
        // waiting only for its release would then end at once, before the video had run.
        session->StepUntil([this] { return session->Engine().IsApplicationPauseHeld(); }, 10);
        session->StepUntil([this] { return !session->Engine().IsApplicationPauseHeld(); }, 900);
        session->Step();
    }
};

TEST_F(StandInAdsRoundTest, NewThemeRerollsTheWheelOnceTheVideoHasPaid) {
    GameplayHandler& round = session->Load();
    ASSERT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
    session->StepUntil(
        [&round] { return round.Phase() == RoundPhase::ResultShown; }); // the wheel has stopped
    ASSERT_TRUE(round.switchthemeButton->GetComponent<engine::ui::Button>()->Click());
    EXPECT_FALSE(round.canSwitchTheme) << "nothing before the reward";
    WatchTheVideo();
    EXPECT_TRUE(round.canSwitchTheme);
    // The reward uses up the offer: the button goes away in the same step that allows the reroll.
    EXPECT_FALSE(Showing(round.switchthemeButton));
}

TEST_F(StandInAdsRoundTest, TheRoundTimerStandsStillAcrossAVideoAndTheHudTicketsButtonPays) {
    GameplayHandler& round = session->Load();
    ASSERT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
    session->StepUntil([&round] { return round.Phase() == RoundPhase::Play; });
    // Some play time passes first, so the timer is below its starting value and a reset by the
    // video would show up as well as a running timer.
    session->Step(60);
    UIManager& hud = *UIManager::instance;
    const int tickets = PlayerManager::instance->tickets;
    const float remaining = round.timeManager->timeRemaining;
    // The button is switched on by hand, since the scene normally keeps it off and the press needs
    // it showing.
    hud.moreTickectsButton->SetActive(true);
    ASSERT_TRUE(PlayingRound::Press(*hud.playerUI, "MoreTicketsButton"));
    WatchTheVideo();
    EXPECT_EQ(PlayerManager::instance->tickets, tickets + 5);
    // The tolerance is a hundredth of the 5 second video, so it forgives the few frames around the
    // pause but not a timer that ran through it.
    EXPECT_NEAR(round.timeManager->timeRemaining, remaining, 0.05f) << "no game frame behind the video";
}

TEST_F(StandInAdsRoundTest, TheExtraTimeYesGivesThirtySecondsAfterTheVideo) {
    GameplayHandler& round = session->Load();
    ASSERT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
    session->StepUntil([&round] { return round.Phase() == RoundPhase::Play; });
    // Cutting the timer to half a second brings up the time-over panel without playing the whole
    // round.
    round.timeManager->timeRemaining = 0.5f;
    UIManager& hud = *UIManager::instance;
    session->StepUntil([&hud] { return Showing(hud.timeOverPanel); });
    ASSERT_TRUE(PlayingRound::Press(*hud.timeOverPanel, "YesButton"));
    WatchTheVideo();
    EXPECT_FALSE(Showing(hud.timeOverPanel));
    // The timer had run out, so the 30 seconds are counted from about zero; the bound leaves 0.1 s
    // for frames stepped after the reward.
    EXPECT_GT(round.timeManager->timeRemaining, 29.9f);
}

} // namespace
