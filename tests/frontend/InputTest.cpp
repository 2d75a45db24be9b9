/*
 * Checks how keys, a gamepad and pointers become stick values, touches and button clicks, and how
 * frames are paced. The plain tests call KeyboardStick, GamepadStick, GamepadHaptics and
 * FramePacer directly, without an engine. The InputRouterTest cases hand SDL events or pointer
 * calls to the router and then call Deliver or engine.Step, because a queued press or touch does
 * not show before that point. Results are read from the Input module and from int counters that
 * the tests pass to MakeButton, one count for a click.
 */
#include "engine/input/Input.h"

#include "FrontendFixture.h"
#include "SdlEvents.h"
#include "frontend/FramePacer.h"
#include "frontend/input/GamepadHaptics.h"
#include "frontend/input/GamepadStick.h"
#include "frontend/input/InputRouter.h"
#include "frontend/input/KeyboardStick.h"

using frontend::InputRouter;
using frontend::KeyboardStick;

namespace {

// Keys held down together and the stick vector they must give, with x to the right and y up.
struct KeyCase {
    std::vector<SDL_Scancode> held;
    glm::vec2 axes;
};

class KeysHeld : public ::testing::TestWithParam<KeyCase> {};

// One over the square root of two. Left and up together point to (-1, 1), which is 1.414 long; cut
// back to length 1, each part is 0.7071, so a diagonal is no faster than a straight push.
constexpr float diagonal = 0.70710678f;

} // namespace

TEST_P(KeysHeld, GiveStickValues) {
    KeyboardStick keys;
    for (const SDL_Scancode key : GetParam().held) {
        // Set answers true for a key that belongs to a direction, so this also checks that each
        // listed key is known.
        EXPECT_TRUE(keys.Set(key, true));
    }
    EXPECT_NEAR(keys.Axes().x, GetParam().axes.x, 1e-5f);
    EXPECT_NEAR(keys.Axes().y, GetParam().axes.y, 1e-5f);
}

// Opposite keys cancel to zero, and two keys for the same direction count once: D with the right
// arrow gives x = 1, not 2.
INSTANTIATE_TEST_SUITE_P(Keyboard, KeysHeld,
                         ::testing::Values(KeyCase{{}, {0, 0}}, KeyCase{{SDL_SCANCODE_W}, {0, 1}},
                                           KeyCase{{SDL_SCANCODE_DOWN}, {0, -1}},
                                           KeyCase{{SDL_SCANCODE_A, SDL_SCANCODE_UP}, {-diagonal, diagonal}},
                                           KeyCase{{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, {0, 0}},
                                           KeyCase{{SDL_SCANCODE_D, SDL_SCANCODE_RIGHT}, {1, 0}}));

TEST(KeyboardStick, ADirectionHeldOnTwoKeysStaysUntilBothAreUp) {
    KeyboardStick keys;
    keys.Set(SDL_SCANCODE_W, true);
    keys.Set(SDL_SCANCODE_UP, true);
    keys.Set(SDL_SCANCODE_W, false);
    EXPECT_EQ(keys.Axes(), glm::vec2(0, 1));
    keys.Set(SDL_SCANCODE_UP, false);
    keys.Set(SDL_SCANCODE_UP, false); // a stray release does not go negative
    EXPECT_EQ(keys.Axes(), glm::vec2(0, 0));
    // Space belongs to no direction, so Set turns it down and the caller can tell that the stick
    // did not use it.
    EXPECT_FALSE(keys.Set(SDL_SCANCODE_SPACE, true));
}

TEST(GamepadStick, HasARoundDeadZoneYUpAndReachesOne) {
    // 4000 of 32767 is about 0.12 on each axis, 0.17 as a length, which is inside the dead zone.
    // The result has to be exactly zero, not merely small.
    EXPECT_EQ(frontend::GamepadStick::FromAxes(4000, -4000), glm::vec2(0.0f));
    // SDL's axis range is lopsided, from -32768 to 32767. Dividing by one end alone would miss 1
    // at the other by about 3e-5, more than the tolerance, so both ends have to be brought to 1.
    EXPECT_NEAR(frontend::GamepadStick::FromAxes(0, -32768).y, 1.0f, 1e-5f);
    EXPECT_NEAR(frontend::GamepadStick::FromAxes(32767, 0).x, 1.0f, 1e-5f);
    // Past the dead zone the rest of the range is stretched to start at zero. The expected value
    // fits a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, negative because SDL's y axis points
    // down.
    const glm::vec2 half = frontend::GamepadStick::FromAxes(0, 19660); // 0.6 down
    EXPECT_NEAR(half.y, -0.5f, 1e-3f);
}

TEST(GamepadHaptics, EveryPresetRumblesBriefly) {
    // The loop counts on the presets being numbered from 0 without gaps and on SoftImpact being
    // the last; a preset placed after it would not be checked.
    for (int preset = 0; preset <= static_cast<int>(engine::HapticPreset::SoftImpact); ++preset) {
        const auto rumble = frontend::GamepadHaptics::RumbleFor(static_cast<engine::HapticPreset>(preset));
        EXPECT_GT(rumble.lowFrequency + rumble.highFrequency, 0.0f);
        EXPECT_GT(rumble.milliseconds, 0);
        EXPECT_LE(rumble.milliseconds, 100);
    }
}

TEST(FramePacer, KeepsTheBeatAndStartsAfreshAfterAStall) {
    using namespace std::chrono;
    const auto start = frontend::FramePacer::Clock::time_point{};
    const auto period = duration_cast<frontend::FramePacer::Clock::duration>(milliseconds(16));
    // The next deadline is counted from the first argument, not from the present time. At 5 ms it
    // is 16 ms, and at 20 ms it is still 16 ms, already past, so a slightly late frame does not
    // shift the beat.
    EXPECT_EQ(frontend::FramePacer::NextDeadline(start, start + milliseconds(5), period), start + period);
    EXPECT_EQ(frontend::FramePacer::NextDeadline(start, start + milliseconds(20), period), start + period);
    // After 200 ms more than twelve periods are missed. The answer is then the present time, so
    // the lost frames are not made up in a burst.
    EXPECT_EQ(frontend::FramePacer::NextDeadline(start, start + milliseconds(200), period),
              start + milliseconds(200));
    EXPECT_EQ(frontend::FramePacer::RateFor(30), 30);
    // A usable rate is kept as it is, while a negative one falls back to 60.
    EXPECT_EQ(frontend::FramePacer::RateFor(-1), 60);
}

// Puts a router on the fixture's engine. The tests add their own buttons; the two points lie
// inside and outside a 200 by 80 button at (640, 360).
class InputRouterTest : public frontendtest::FrontendFixture {
protected:
    InputRouter router{engine};
    int clicks = 0;
    // Screen points are y down: the button at canvas (640, 360) is at screen (640, 360) too.
    glm::vec2 onButton{640, 360};
    glm::vec2 offButton{100, 100};

    // What the engine does at the next frame's input point.
    void Deliver() { engine.Module<engine::input::Input>().DeliverQueuedInput(); }
};

TEST_F(InputRouterTest, APressAndReleaseOnAButtonClicksItOnce) {
    MakeButton(MakeCanvas("Hud"), "StartButton", {640, 360}, {200, 80}, clicks);
    router.PointerDown(engine::input::mouseFinger, onButton);
    EXPECT_EQ(clicks, 0);
    // The pointer has moved 20 to the right since the press but is still on the button, which
    // reaches from x = 540 to 740, so this counts as a click.
    router.PointerUp(engine::input::mouseFinger, onButton + glm::vec2(20, 0));
    EXPECT_EQ(clicks, 0) << "the press waits for the frame's input point";
    Deliver();
    EXPECT_EQ(clicks, 1);
    router.PointerDown(3, onButton);
    router.PointerUp(3, offButton); // slid off before lifting: no press
    Deliver();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputRouterTest, PointersBecomeTouchesOfTheInputModule) {
    auto& input = engine.Module<engine::input::Input>();
    router.PointerDown(engine::input::mouseFinger, {10, 20});
    router.PointerDown(0, {30, 40});
    // Both pointers are only queued so far, and the module learns of them in Deliver.
    EXPECT_EQ(input.touchCount(), 0);
    Deliver();
    ASSERT_EQ(input.touchCount(), 2);
    router.PointerMove(0, {35, 40});
    Deliver();
    EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(35, 40));
    router.CancelAll();
    // The count is checked after two whole steps, so the test says nothing about whether the
    // cancelled touches are still listed during the first one.
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputRouterTest, TheStickComesFromTheKeysBeforeTheGamepad) {
    auto& input = engine.Module<engine::input::Input>();
    router.UpdateStick({0.5f, 0});
    Deliver();
    EXPECT_EQ(input.stick(), glm::vec2(0.5f, 0));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_S;
    router.Handle(key, {1280, 720});
    // S alone gives (0, -1). The gamepad's 0.5 to the right is passed in again but must not be
    // mixed in while a key gives a direction.
    router.UpdateStick({0.5f, 0});
    Deliver();
    EXPECT_EQ(input.stick(), glm::vec2(0, -1));
}

TEST_F(InputRouterTest, EscapePressesTheTopmostButtonMarkedBack) {
    int feedback = 0;
    int closes = 0;
    engine::GameObject& hud = MakeCanvas("Hud");
    MakeButton(hud, "BackButton", {100, 100}, {50, 50}, feedback); // named so, but not marked
    // Back reports false when it finds no marked button, and the name BackButton does not count as
    // a mark.
    EXPECT_FALSE(router.Back());
    MakeButton(MakeCanvas("Popup", 5), "Dismiss", {640, 360}, {50, 50}, closes).isBack = true;
    // This button is marked too and is made after the popup's, so the popup wins by lying on the
    // higher canvas and not by build order.
    MakeButton(hud, "Leave", {300, 100}, {50, 50}, clicks).isBack = true;
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    router.Handle(escape, {1280, 720});
    Deliver();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks + feedback, 0);
}

using frontendtest::ControllerButton;
using frontendtest::KeyDown;

// Keys and the controller reach the buttons of the topmost canvas that has any, in build order;
// the first press only focuses, the focused picture is drawn brighter and restored after.
TEST_F(InputRouterTest, KeysAndTheControllerFocusAndPressTheTopmostButtons) {
    int hudClicks = 0;
    int first = 0;
    int second = 0;
    MakeButton(MakeCanvas("Hud"), "HudButton", {100, 100}, {50, 50}, hudClicks);
    engine::GameObject& popup = MakeCanvas("Popup", 5);
    engine::ui::Button& firstButton = MakeButton(popup, "First", {600, 360}, {50, 50}, first);
    MakeButton(popup, "Second", {700, 360}, {50, 50}, second);
    // Read before the first event, since focusing changes the colour of the picture.
    const glm::vec4 ownColour = firstButton.gameObject().GetComponent<engine::ui::Image>()->color;

    // One event and the totals both counters must show once it is delivered, counted from the
    // start of the test and not per step.
    struct Step {
        SDL_Event event;
        int first, second;
    };
    const Step steps[] = {
        {KeyDown(SDL_SCANCODE_RETURN), 0, 0}, // focuses First
        {KeyDown(SDL_SCANCODE_SPACE), 1, 0},
        {KeyDown(SDL_SCANCODE_TAB), 1, 0},
        {ControllerButton(SDL_CONTROLLER_BUTTON_A), 1, 1},
        {ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), 1, 1}, // wraps to First
        {KeyDown(SDL_SCANCODE_KP_ENTER), 2, 1},
        {KeyDown(SDL_SCANCODE_TAB, KMOD_LSHIFT), 2, 1}, // back to Second
        {KeyDown(SDL_SCANCODE_RETURN), 2, 2},
    };
    for (const Step& step : steps) {
        router.Handle(step.event, {1280, 720});
        // Delivered after each event, because a press only clicks at the input point and the
        // totals would otherwise lag behind the table.
        Deliver();
        EXPECT_EQ(first, step.first);
        EXPECT_EQ(second, step.second);
    }
    EXPECT_EQ(hudClicks, 0) << "the popup holds the focus";
    EXPECT_EQ(firstButton.gameObject().GetComponent<engine::ui::Image>()->color, ownColour)
        << "the focus moved on: its own colour is back";

    popup.SetActive(false);
    router.UpdateStick({0, 0});
    // The first Return only focuses the HUD's button and the second presses it, so two keys make
    // one click.
    router.Handle(KeyDown(SDL_SCANCODE_RETURN), {1280, 720});
    router.Handle(KeyDown(SDL_SCANCODE_RETURN), {1280, 720});
    Deliver();
    EXPECT_EQ(hudClicks, 1) << "with the popup gone the HUD takes the focus";
}

TEST_F(InputRouterTest, F3HeldIsThreeFingersThatPressNoButton) {
    auto& input = engine.Module<engine::input::Input>();
    MakeButton(MakeCanvas("Hud"), "Corner", {0, 720}, {40, 40}, clicks); // under the fingers
    router.Handle(KeyDown(SDL_SCANCODE_F3), {1280, 720});
    Deliver();
    EXPECT_EQ(input.touchCount(), 3);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.scancode = SDL_SCANCODE_F3;
    router.Handle(up, {1280, 720});
    // The steps let the release go through, which is where a click on the corner button would be
    // counted.
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(clicks, 0);
}

// Digits press the topmost button with that digit key, and neither they nor the back key reach
// below a modal canvas.
TEST_F(InputRouterTest, DigitsAndTheBackKeyAnswerTheModalPromptAndNeverReachBelowIt) {
    int hudBack = 0;
    int hudDigit = 0;
    // Indexed by digit less one. The prompt has no button for digit 1, so stars[0] has nothing
    // that could raise it.
    int stars[3] = {0, 0, 0};
    engine::GameObject& hud = MakeCanvas("Hud");
    MakeButton(hud, "Leave", {300, 100}, {50, 50}, hudBack).isBack = true;
    MakeButton(hud, "One", {400, 100}, {50, 50}, hudDigit).digitKey = 1;
    engine::GameObject& prompt = MakeCanvas("Prompt", 50);
    prompt.GetComponent<engine::ui::Canvas>()->modal = true;
    for (int star = 2; star <= 3; ++star) {
        // The centres come out at x = 620 and 680, so the 50 wide buttons do not overlap.
        MakeButton(prompt, "Star" + std::to_string(star), {500.0f + 60.0f * star, 360}, {50, 50},
                   stars[star - 1])
            .digitKey = star;
    }
    const auto key = [this](SDL_Scancode code) {
        router.Handle(KeyDown(code), {1280, 720});
        Deliver();
    };
    key(SDL_SCANCODE_3);
    key(SDL_SCANCODE_2);
    key(SDL_SCANCODE_1); // only the HUD has a 1: the prompt keeps it
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(stars[0], 0);
    EXPECT_EQ(stars[1], 1);
    EXPECT_EQ(stars[2], 1);
    EXPECT_EQ(hudBack + hudDigit, 0) << "the modal prompt keeps the keys from the HUD below";

    prompt.SetActive(false);
    // The same two keys now reach the HUD, which shows that its buttons work and that the zeros
    // above were due to the modal prompt.
    key(SDL_SCANCODE_1);
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(hudDigit, 1);
    EXPECT_EQ(hudBack, 1);
}
