// Presses while the application pause is held (the pause panel shows): no game frame runs then,
// so the window presses the button under the mouse at once, and the game's touches see nothing.

#include "frontend/input/PausedPointer.h"

#include "FrontendFixture.h"
#include "engine/input/Input.h"

namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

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
    engine.HoldApplicationPause("pause panel");
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360)));
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 650, 365)));
    EXPECT_EQ(clicks, 1);

    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100))); // off the button
    EXPECT_TRUE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 360)));
    EXPECT_EQ(clicks, 1) << "a press must start and end on the button";
}

TEST_F(PausedPointerTest, NotPausedTheEventsGoToTheGame) {
    EXPECT_FALSE(pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360)));
    EXPECT_FALSE(pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 360)));
    EXPECT_EQ(clicks, 0);
}

} // namespace
