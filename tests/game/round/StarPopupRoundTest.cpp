// The star popup in the first normal round, as the app starts it: it comes up at the HUD's first
// frame, modal over the wheel, and the round stands still until it is answered.

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/GameScenes.h"
#include "game/round/GameplayHandler.h"
#include "game/round/RoundSession.h"
#include "monetization/services/FakeRating.h"
#include "support/PolicyAccepted.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The screen point (y down) at the centre of a screen canvas's element, on a 1280 x 720 screen.
glm::vec2 ScreenCentre(const engine::GameObject& object) {
    // Averaging the corners gives the centre whatever the element's pivot is. The canvas measures
    // y upwards, so the result is flipped: a centre at y = 100 becomes screen y = 620.
    const engine::ui::Rect rect = object.GetComponent<engine::ui::RectTransform>()->DisplayedRect();
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    return {centre.x, 720.0f - centre.y};
}

// Searches only below the popup, so a round button of the same name cannot be taken by mistake.
// Gives null when no name matches, which Press() turns into a failure.
engine::ui::Button* PopupButton(const std::string& name) {
    for (engine::ui::Button* button :
         FakeRating::instance->Popup->GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().name == name) {
            return button;
        }
    }
    return nullptr;
}

class StarPopupRoundTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.Path(), 1, {}});
        // The record is static and outlives an engine. Dropping what an earlier test left in
        // memory makes the game read the file just written.
        GameData::Unload();
        RegisterGameScenes(*engine);
        testsupport::AcceptedPolicyEarlier(*engine);
        engine->Scenes().LoadScene(FirstSceneName());
        // Runs the real scene flow from the first scene until a round exists. The loop also ends
        // after 600 frames, so the assertion below is what tells a round from a timeout.
        for (int frame = 0; frame < 600 && !GameplayHandler::instance; ++frame) {
            engine->Step(roundtest::frameSeconds);
        }
        // A fatal failure in SetUp keeps the test body from running, and the body dereferences
        // this instance without a check.
        ASSERT_TRUE(GameplayHandler::instance);
        engine->Step(roundtest::frameSeconds); // the round's first frame, the HUD's too
    }
    void TearDown() override {
        // The engine goes first, so no scene object is alive when the record is dropped.
        engine.reset();
        GameData::Unload();
    }

    // The click is queued as input and handled in the frame stepped here, so its effects can be
    // checked on return. A failed assertion leaves only this helper; the calling test goes on.
    void Press(const std::string& name) {
        engine::ui::Button* button = PopupButton(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(engine::ui::QueueClick(*engine, *button));
        engine->Step(roundtest::frameSeconds);
    }
};

TEST_F(StarPopupRoundTest, ThePopupHoldsTheWheelAndTakesThePressesUntilItIsAnswered) {
    GameplayHandler& round = *GameplayHandler::instance;
    ASSERT_TRUE(FakeRating::instance->IsShown()) << "the first normal round asks for stars";
    engine::GameObject& start = *round.startGameplayButton;
    // Taken once and used again after the popup closes, so both queries ask about the same screen
    // point.
    const glm::vec2 onStart = ScreenCentre(start);
    // Only inequality is checked: with the popup up, the point may hit one of its own buttons or
    // none.
    EXPECT_NE(engine::ui::UiQuery::ButtonAt(*engine, onStart), start.GetComponent<engine::ui::Button>())
        << "the popup's backdrop covers the round";
    const double gameTime = engine::Time::time();
    for (int frame = 0; frame < 120; ++frame) {
        engine->Step(roundtest::frameSeconds);
    }
    // Exact equality is meant: a clock that was merely slowed would have moved in 120 frames.
    EXPECT_EQ(engine::Time::time(), gameTime) << "no game time passes under the popup";
    EXPECT_EQ(round.Phase(), RoundPhase::WaitingForStart);

    // The star sets the value and the submit button stores it, so the order of the two presses
    // matters.
    Press("StarButton_3");
    Press("SubmitButton");
    EXPECT_FALSE(FakeRating::instance->IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The default of 0 makes a rating that was never stored fail the check.
    EXPECT_EQ(engine->Prefs().GetInt(FakeRating::ratingKey, 0), 3);
    EXPECT_EQ(engine::ui::UiQuery::ButtonAt(*engine, onStart), start.GetComponent<engine::ui::Button>())
        << "nothing covers the wheel any more";
    // The submit press was handled in a frame that began with time stopped, so game time is
    // expected to grow only with this one.
    engine->Step(roundtest::frameSeconds);
    EXPECT_GT(engine::Time::time(), gameTime);
}

} // namespace
