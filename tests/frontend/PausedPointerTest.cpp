// Presses while the application pause is held (the pause panel shows): no game frame runs then,
// so the window presses the button under the mouse at once, and the game's touches see nothing.

#include "frontend/input/PausedPointer.h"

#include "FrontendFixture.h"
#include "engine/input/Input.h"
#include "frontend/input/InputRouter.h"
#include "sdk/ReviewManager.h"
#include "sdk/StandInHost.h"

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Builds a left button event at a window position. It fills the button part of SDL's event union,
// so the type has to be a button press or release, not a motion.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Puts a pause canvas with a single button into the scene. The button covers x from 540 to 740 and
// y from 320 to 400, and clicks counts its presses.
class PausedPointerTest : public frontendtest::FrontendFixture {
protected:
    frontend::PausedPointer pointer{engine};
    int clicks = 0;

    PausedPointerTest() {
        engine::GameObject& canvas = MakeCanvas("Pause", 40);
        MakeButton(canvas, "Resume", {640, 360}, {200, 80}, clicks);
    }
};

TEST_F(PausedPointerTest, WhilePausedAPressOnAButtonClicksItAtOnce) {
    // Holding the pause is what makes Handle take the events; without it they are refused, as the
    // next test shows.
    engine.HoldApplicationPause("pause panel");
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360)));
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 650, 365)));
    // No frame was stepped and no input delivered in between, so the click must have happened
    // inside Handle.
    EXPECT_EQ(clicks, 1);

    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100))); // off the button
    // Handle still answers true although nothing is pressed: during the pause the event is used up
    // and does not go on to the game.
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 360)));
    EXPECT_EQ(clicks, 1) << "a press must start and end on the button";
}

TEST_F(PausedPointerTest, NotPausedTheEventsGoToTheGame) {
    // False means the event was not taken and is left for the game's own input.
    EXPECT_FALSE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360)));
    EXPECT_FALSE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 360)));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PausedPointerTest, TheStoresReviewDialogTakesThePressesBeforeTheButtonsBelow) {
    auto& review = engine.Module<sdk::ReviewManager>();
    review.SetViewer(sdk::AdViewer::Person);
    review.LaunchReviewFlow({}, {}); // never prepared: the launch fails
    std::atomic<bool> requested{false};
    review.RequestReviewFlow([&](std::optional<sdk::ReviewInfo> request) {
        requested = true;
        review.LaunchReviewFlow(*request, {});
    });
    // Waits at most 120 frames, two seconds of game time. If the dialog does not come, the loop
    // ends and the assertions below fail instead of the test hanging.
    for (int frame = 0; frame < 120 && !review.Showing(); ++frame) {
        engine.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(requested);
    ASSERT_TRUE(review.Showing());
    ASSERT_TRUE(engine.IsApplicationPauseHeld()) << "the dialog pauses the game behind it";

    // The fourth star lies over the pause panel's button; then keys; then "Submit".
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 714, 386)));
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 714, 386)));
    // (714, 386) is also inside the Resume button's area, so the star must have taken the press;
    // clicks is checked to be still 0 at the end.
    EXPECT_EQ(review.Showing()->stars, 4);
    // The keys reach the dialog too; the digit button of a canvas below does not see them.
    int belowDigit = 0;
    MakeButton(MakeCanvas("Below", 1), "Five", {100, 100}, {50, 50}, belowDigit).digitKey = 5;
    frontend::InputRouter router(engine);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_LEFT;
    router.Handle(key, {1280, 720});
    // The left arrow takes one star off the four, whereas the digit below sets the number
    // outright.
    EXPECT_EQ(review.Showing()->stars, 3);
    key.key.keysym.scancode = SDL_SCANCODE_5;
    router.Handle(key, {1280, 720});
    EXPECT_EQ(review.Showing()->stars, 5);
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 807, 480)));
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 807, 480)));
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(review.Showing());
    EXPECT_FALSE(engine.IsApplicationPauseHeld());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(belowDigit, 0);

    std::ifstream in(dir.Path() / "sdk-traffic.jsonl");
    std::vector<std::string> events;
    nlohmann::json closed;
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        // A line of the log names either an event or a call. Both go into one list, which keeps
        // their order relative to each other.
        events.push_back(json.value("event", json.value("call", "")));
        if (events.back() == "dialogClosed") {
            closed = json;
        }
    }
    // The failure of the first launch is logged after the following request, so it is reported
    // later and not from within the launch call.
    EXPECT_EQ(events, (std::vector<std::string>{"launchReviewFlow", "requestReviewFlow", "launchFailed",
                                                "requestCompleted", "launchReviewFlow", "dialogShown",
                                                "submit", "dialogClosed", "launchCompleted"}));
    EXPECT_EQ(closed["answer"], "submit");
    EXPECT_EQ(closed["stars"], 5);
}

} // namespace
