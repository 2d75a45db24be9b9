// The round's phases: the transition table, and a normal round of the real app driven through
// the input module as the window and the bot feed it, checking that each phase lets only its
// own things happen.

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/VariableJoystick.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "game/bot/JoystickSteering.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/ranking/EnterPodiumTrigger.h"
#include "game/round/PlayerManager.h"
#include "game/round/RoundPhase.h"
#include "game/round/RoundSession.h"
#include "game/round/ThirdPersonController.h"
#include "game/round/TimeManager.h"
#include "game/round/UIManager.h"
#include "support/PolicyAccepted.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using roundtest::frameSeconds;

// The set below lists the allowed pairs in full. A round runs forward from WaitingForStart, may go
// back from ResultShown to Spinning, and may pass from Podium straight to Finished without
// RoadRank. The other eight phases can all go to Leaving, which has no way out, and no phase may
// change to itself.
TEST(RoundPhaseTable, AllowsExactlyTheListedTransitions) {
    using P = RoundPhase;
    const std::set<std::pair<P, P>> allowed{
        {P::WaitingForStart, P::Spinning}, {P::Spinning, P::ResultShown}, {P::ResultShown, P::Spinning},
        {P::ResultShown, P::Entrance},     {P::Entrance, P::Play},        {P::Play, P::Podium},
        {P::Podium, P::RoadRank},          {P::Podium, P::Finished},      {P::RoadRank, P::Finished},
        {P::WaitingForStart, P::Leaving},  {P::Spinning, P::Leaving},     {P::ResultShown, P::Leaving},
        {P::Entrance, P::Leaving},         {P::Play, P::Leaving},         {P::Podium, P::Leaving},
        {P::RoadRank, P::Leaving},         {P::Finished, P::Leaving},
    };
    // Walks through the pairs of all phases, so a transition that is wrongly allowed fails just as
    // one that is wrongly refused.
    for (const RoundPhase from : allRoundPhases) {
        for (const RoundPhase to : allRoundPhases) {
            EXPECT_EQ(IsAllowedTransition(from, to), allowed.contains({from, to}))
                << RoundPhaseName(from) << " -> " << RoundPhaseName(to);
        }
    }
}

// A normal round as the app runs it (the splash first, so the menu and the loading bar exist),
// stopped before its start button is pressed. Log lines are kept.
class RoundPhasesTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Held by pointer because SetUp writes the saved record before this engine exists, and
    // TearDown ends the engine before the record is unloaded.
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> log;
    // Declared after the log it writes to, so it is destroyed first. It is in place before SetUp
    // creates the engine, so lines from starting up are kept too.
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }};
    GameplayHandler* round = nullptr;
    glm::vec3 spawn{0.0f};

    void SetUp() override {
        // SaveRecord runs an engine of its own on the same directory and ends it, so it comes
        // before the test's engine is created.
        roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.Path(), 1, {}});
        roundtest::AnswerStarPopupEarlier(*engine);
        engine->Prefs().SetInt("UseLogs", 1); // the ads facade switches the log by the stored flag
        // Drops the record held in memory, so the run starts from what was saved in the directory.
        GameData::Unload();
        RegisterGameScenes(*engine);
        // The loop below presses nothing, so the way from the first scene to the round must not
        // wait for an answer.
        testsupport::AcceptedPolicyEarlier(*engine);
        engine->Scenes().LoadScene(FirstSceneName());
        StepUntil([] { return static_cast<bool>(GameplayHandler::instance); });
        Step(); // the round's first frame
        round = GameplayHandler::instance.Get();
        // Read after the first frame, because the round's set-up runs in it.
        spawn = Player().transform.position();
    }
    void TearDown() override {
        // The engine goes first, while the record is still loaded; unloading afterwards leaves
        // nothing in memory for the next test.
        engine.reset();
        GameData::Unload();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(frameSeconds);
        }
    }
    // Steps until `done` holds; returns the frames it took.
    int StepUntil(const std::function<bool()>& done, int limit = 60 * 120) {
        // The condition is tested before each step, so the result is 0 if it already holds. The
        // default limit is 7200 frames, or two minutes; reaching it records a failure but the test
        // goes on.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) {
                return frame;
            }
            engine->Step(frameSeconds);
        }
        ADD_FAILURE() << "not reached in " << limit << " frames";
        return limit;
    }
    void StepUntilPhase(RoundPhase phase) {
        // The phase is looked at between frames, so one that began and ended within a single step
        // would be missed.
        StepUntil([&] { return round->Phase() == phase; });
    }

    engine::input::Input& Input() { return engine->Module<engine::input::Input>(); }
    [[nodiscard]] engine::GameObject& Player() const { return *round->playerObject; }
    [[nodiscard]] engine::input::VariableJoystick& Joystick() const {
        return *Player().GetComponent<ThirdPersonController>()->variableJoystick;
    }
    // Presses a button as the window does: queued, run at the next frame's input point.
    void Press(const engine::Handle<engine::GameObject>& object) {
        // A failed assertion leaves this helper alone; the calling test carries on.
        ASSERT_TRUE(engine::ui::QueueClick(*engine, *object->GetComponent<engine::ui::Button>()));
        Step();
    }
    void PressHudButton(const std::string& name) {
        const engine::Transform* button = UIManager::instance->playerUI->transform.Find(name);
        ASSERT_NE(button, nullptr) << name;
        Press(&button->gameObject());
    }
    // Searches the lines since the fixture was built, so a match may come from SetUp or from any
    // earlier point in the test.
    [[nodiscard]] bool Logged(const std::string& text) const {
        return std::ranges::any_of(
            log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    [[nodiscard]] float MovedFromSpawn() const { return glm::distance(Player().transform.position(), spawn); }
    [[nodiscard]] std::string ActiveScene() const { return engine->Scenes().GetActiveScene().name(); }
};

TEST_F(RoundPhasesTest, TheBuiltScenesHaveEveryWire) {
    // SetUp has already built the scenes, so their wiring complaints would be in the log by now.
    EXPECT_FALSE(Logged("wiring:"));
}

TEST_F(RoundPhasesTest, EveryTransitionIsLoggedWithTheGameClock) {
    Press(round->startGameplayButton);
    StepUntilPhase(RoundPhase::Play);
    // The texts stop at "at " because the clock value that follows is not fixed.
    for (const char* change : {"round: WaitingForStart -> Spinning at ", "round: Spinning -> ResultShown at ",
                               "round: ResultShown -> Entrance at ", "round: Entrance -> Play at "}) {
        EXPECT_TRUE(Logged(change)) << change;
    }
    // A refused change returns false, writes a log line and leaves the phase as it was.
    EXPECT_FALSE(round->ChangePhase(RoundPhase::Spinning));
    EXPECT_TRUE(Logged("round: Play -> Spinning refused"));
    EXPECT_EQ(round->Phase(), RoundPhase::Play);
}

TEST_F(RoundPhasesTest, ADragAndAKeyHeldDuringTheWheelLeaveThePlayerAtItsSpawn) {
    const glm::vec2 press = JoystickSteering::PressPoint(Joystick());
    // The touch gets a frame of its own, so the drag queued next belongs to a finger that is
    // already down.
    Input().QueuePress(0, press);
    Step();
    // Neither the finger nor the stick is let go afterwards, so both are still held when play
    // begins.
    Input().QueueMove(0, press + glm::vec2(0.0f, -120.0f));
    Input().QueueStick({0.0f, 1.0f});
    Press(round->startGameplayButton);
    StepUntilPhase(RoundPhase::Play);
    EXPECT_LT(MovedFromSpawn(), 0.01f);
    EXPECT_EQ(PlayerManager::instance->tickets, 7);
    EXPECT_TRUE(round->infinityTutorialImageGO->activeSelf()) << "the swipe hint waits for play";

    Step(30); // the key is still held: in play it walks, and the hint goes
    EXPECT_GT(MovedFromSpawn(), 0.5f);
    EXPECT_FALSE(round->infinityTutorialImageGO->activeSelf());
}

TEST_F(RoundPhasesTest, TheSwipeHintHidesAtTheFirstTouchDownInPlay) {
    Input().QueuePress(0, {100.0f, 650.0f}); // touched and lifted during the wheel
    Step();
    Input().QueueRelease(0);
    Press(round->startGameplayButton);
    StepUntilPhase(RoundPhase::Play);
    Step();
    ASSERT_TRUE(round->infinityTutorialImageGO->activeSelf());
    Step(60);
    EXPECT_TRUE(round->infinityTutorialImageGO->activeSelf()) << "no touch yet in play";

    // A touch with no drag after it, so the hint has to react to the touch itself and not to the
    // player moving.
    Input().QueuePress(1, JoystickSteering::PressPoint(Joystick()));
    Step();
    EXPECT_FALSE(round->infinityTutorialImageGO->activeSelf());
}

TEST_F(RoundPhasesTest, ThePodiumEntranceBeforePlayDoesNothing) {
    auto* entrance = engine->FindObjectOfType<EnterPodiumTrigger>();
    ASSERT_NE(entrance, nullptr);
    DressUpManager& player = *round->playerDressUpManagerScript;
    // The first pass runs before the start button is pressed and the second while the wheel turns.
    for (const bool spinning : {false, true}) {
        if (spinning) {
            Press(round->startGameplayButton);
            ASSERT_EQ(round->Phase(), RoundPhase::Spinning);
        }
        // Called directly, so the player need not walk to the entrance, which the phases before
        // play do not allow.
        entrance->Interact(player);
        // Waits for the full fill time plus five frames: a fill of 2 seconds would give 125
        // frames, so a bar that could complete would have done so.
        Step(static_cast<int>(EnterPodiumTrigger::fillSeconds * 60.0f) + 5);
        entrance->CancelInteract(player);
        // Compares by the order of the phases. The wheel may have reached its result during the
        // second pass, but nothing later.
        EXPECT_LE(round->Phase(), RoundPhase::ResultShown);
    }
    EXPECT_TRUE(Logged("round: WaitingForStart -> Podium refused"));
    StepUntilPhase(RoundPhase::Play);
    Step(60);
    EXPECT_EQ(round->Phase(), RoundPhase::Play) << "the wheel goes on into play as usual";
}

TEST_F(RoundPhasesTest, AReRollRewardAfterPlayBeganChangesNothing) {
    Press(round->startGameplayButton);
    StepUntilPhase(RoundPhase::Play);
    // The theme is settled by now, so these values must survive the late reward.
    const std::int32_t theme = round->selectedThemeIndex;
    const DressThemeType required = round->requiredDressThemeType;

    round->SwitchThemeOnReward(); // the video of the offer paid only now
    // Five seconds leave time for a wrongly started spin to show in the phase or the theme.
    Step(60 * 5);
    EXPECT_EQ(round->Phase(), RoundPhase::Play);
    EXPECT_EQ(round->selectedThemeIndex, theme);
    EXPECT_EQ(round->requiredDressThemeType, required);
    EXPECT_FALSE(round->canSwitchTheme);
    EXPECT_TRUE(Logged("round: the re-roll reward in Play is ignored"));
    // Counts the entries into Play, since a second spin that led back to Play would leave the
    // final phase looking right.
    EXPECT_EQ(std::ranges::count_if(
                  log, [](const std::string& line) { return line.find("-> Play at") != std::string::npos; }),
              1);
}

TEST_F(RoundPhasesTest, HomeInTheLastSecondReachesTheMenuInFourSecondsOfBar) {
    Press(round->startGameplayButton);
    StepUntilPhase(RoundPhase::Play);
    VIP_ItemsPopup::StartOrStop(false); // nobody answers its pause here
    TimeManager& timer = *round->timeManager;
    // With less than half a second left, the timer would reach zero during the four seconds of
    // loading if it still counted.
    StepUntil([&] { return timer.timeRemaining < 0.5f; });

    PressHudButton("HomeButton");
    // The phase changes in the frame of the press, before the loading bar has run.
    EXPECT_EQ(round->Phase(), RoundPhase::Leaving);
    const int frames = StepUntil([&] { return ActiveScene() == "MainMenu"; });
    // Four seconds at 60 frames each are 240 frames, with three either way allowed.
    EXPECT_NEAR(frames, 4 * 60, 3);
    // The HUD may be gone with its scene by now, so the instance is tested before its panel.
    EXPECT_FALSE(UIManager::instance && UIManager::instance->timeOverPanel->activeSelf());
    EXPECT_FALSE(Logged("-> Podium"));
}

TEST_F(RoundPhasesTest, HomeBeforeTheVipPopupStopsItsTimerAndLeavesTheTimeScale) {
    Press(round->startGameplayButton);
    StepUntilPhase(RoundPhase::Play);
    // CanShow reads the other way round from its name here: false while the timer runs and true
    // once it is stopped.
    EXPECT_FALSE(VIP_ItemsPopup::instance->CanShow) << "its timer runs in play";
    Step(60 * 39);

    PressHudButton("HomeButton");
    EXPECT_TRUE(VIP_ItemsPopup::instance->CanShow) << "stopped: it cannot open over the bar";
    // An opened popup would have paused the game, so a scale of 1 shows that none did.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(StepUntil([&] { return ActiveScene() == "MainMenu"; }), 4 * 60, 3);
}

} // namespace
