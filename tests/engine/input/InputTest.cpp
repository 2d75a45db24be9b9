/*
 * Feeds touch and stick events to the Input module between engine frames and checks what a reader
 * sees before and after each frame. Events take effect at once, while the end of a frame settles
 * phases, clears deltas and drops ended touches.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::input::TouchPhase;

class InputTest : public testing::Test {
protected:
    void Frame() { engine.Step(1.0f / 60.0f); }
    // The finger must be known: FindTouch gives null for an absent one, and the result is used
    // unchecked.
    TouchPhase PhaseOf(int finger) const { return input.FindTouch(finger)->phase; }

    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine::input::Input& input = engine.Module<engine::input::Input>();
};

TEST_F(InputTest, PhasesMoveOnAtTheEndOfEachFrame) {
    input.PressTouch(3, {10, 20});
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    input.MoveTouch(3, {15, 20});
    // Moves within one frame add up: from (10, 20) to (18, 25) is (8, 5).
    input.MoveTouch(3, {18, 25});
    EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(3)->deltaPosition, glm::vec2(8, 5));
    Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(3)->deltaPosition, glm::vec2(0));
    input.ReleaseTouch(3);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenAsBeganThenEnded) {
    input.PressTouch(1, {5, 5});
    input.ReleaseTouch(1);
    // The release is held back for a frame, so a reader that polls once per frame can't miss the
    // press.
    EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
    Frame();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.FindTouch(1), nullptr);
}

TEST_F(InputTest, EventsForFingersThatAreNotDownAreIgnored) {
    input.MoveTouch(7, {1, 1});
    input.ReleaseTouch(7);
    EXPECT_EQ(input.touchCount(), 0);
    input.PressTouch(7, {1, 1});
    input.PressTouch(7, {4, 1}); // already down: a move
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.FindTouch(7)->position, glm::vec2(4, 1));
}

TEST_F(InputTest, StickAxesAreClampedToTheUnitRange) {
    input.SetStick({3, -0.5f});
    // Each axis is clamped alone: 3 becomes 1 and -0.5 stays.
    EXPECT_EQ(input.stick(), glm::vec2(1, -0.5f));
}

} // namespace
