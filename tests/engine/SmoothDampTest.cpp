/*
 * Steps the smoothing functions at 60 frames per second and checks where they end up, how fast
 * they move and what they do at the edges. SmoothDamp returns the new value and keeps its speed in
 * the velocity argument, so a caller has to hand the same variable back on each frame. The angle
 * version builds on the same contract but heads for the nearest equivalent of the target, and its
 * result may leave the 0 to 360 range. DeltaAngle and Repeat are tested on their own, mainly at
 * the borders of their ranges.
 */
#include "engine/SmoothDamp.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float stepSeconds = 1.0f / 60.0f;

TEST(SmoothDampTest, ConvergesOnTheTargetWithoutPassingIt) {
    // Both signs, so that an overshoot check working in one direction alone would be noticed.
    for (const float target : {10.0f, -10.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        float previousDistance = std::abs(target);
        for (int frame = 0; frame < 300; ++frame) {
            value = SmoothDamp(value, target, velocity, 0.3f, stepSeconds);
            const float distance = std::abs(target - value);
            ASSERT_LE(distance, previousDistance) << "frame " << frame;
            ASSERT_GE(value * target, 0.0f) << "left towards the wrong side";
            // The sign factor turns both cases into a positive distance: -4 on the way to -10
            // becomes 4, which is within 10.
            ASSERT_LE(value * (target > 0 ? 1 : -1), std::abs(target))
                << "passed the target at frame " << frame;
            previousDistance = distance;
        }
        // 300 frames are 5 s, more than 16 smoothing times.
        EXPECT_NEAR(value, target, 1e-3f);
    }
}

TEST(SmoothDampTest, ArrivesAboutSmoothTimeAfterAStepChange) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 30; ++frame) { // 0.5 s with a smoothing time of 0.5 s
        value = SmoothDamp(value, 1.0f, velocity, 0.5f, stepSeconds);
    }
    // A critically damped spring with w = 2 / smoothTime covers 1 - 3/e^2 of the way by then.
    EXPECT_NEAR(value, 1.0f - 3.0f * std::exp(-2.0f), 0.01f);
}

TEST(SmoothDampTest, AnIncomingVelocityTowardsTheTargetIsStoppedAtIt) {
    float velocity = 1000.0f;
    // At 1000 units per second one step could cover about 16.7 units, with just 0.1 left to go.
    // The result must be exactly the target, and the velocity zero, or the next step would carry
    // it past.
    const float value = SmoothDamp(9.9f, 10.0f, velocity, 0.3f, stepSeconds);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDampTest, MaxSpeedCapsTheChangePerStep) {
    float capped = 0.0f;
    float cappedVelocity = 0.0f;
    float free = 0.0f;
    float freeVelocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = capped;
        capped = SmoothDamp(capped, 100.0f, cappedVelocity, 0.2f, 5.0f, stepSeconds);
        free = SmoothDamp(free, 100.0f, freeVelocity, 0.2f, noSpeedLimit, stepSeconds);
        // The cap allows 5 / 60, about 0.083, per step; the small extra absorbs float rounding.
        ASSERT_LE(capped - before, 5.0f * stepSeconds + 1e-5f) << "frame " << frame;
    }
    // After the spring's start-up it runs close to the cap (a little under it at this step).
    EXPECT_GT(cappedVelocity, 4.5f);
    EXPECT_LE(cappedVelocity, 5.0f);
    // Full speed for 2 s less one smoothing time of 0.2 s gives 9 as the lower bound.
    EXPECT_GT(capped, 5.0f * (120 * stepSeconds - 0.2f));
    EXPECT_NEAR(free, 100.0f, 0.01f);
}

// A paused frame has a step of 0, where dividing by it would give NaN or infinity. One velocity
// goes through the three calls, so the last check covers them together.
TEST(SmoothDampTest, ZeroDeltaTimeChangesNothing) {
    float velocity = 3.0f;
    EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_EQ(SmoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, 0.0f), 350.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(SmoothDampAngleTest, TakesTheShortWayRound) {
    float up = 350.0f;
    float upVelocity = 0.0f;
    float down = 10.0f;
    // Going from 350 to 10 is +20 degrees, so the value climbs to 370 without wrapping; the way
    // back ends at -10 in the same manner.
    float downVelocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = up;
        up = SmoothDampAngle(up, 10.0f, upVelocity, 0.2f, stepSeconds);
        down = SmoothDampAngle(down, 350.0f, downVelocity, 0.2f, stepSeconds);
        ASSERT_GE(up, before);
        ASSERT_LE(up, 370.0f);
        ASSERT_GE(down, -10.0f);
    }
    EXPECT_NEAR(up, 370.0f, 1e-3f);
    EXPECT_NEAR(down, -10.0f, 1e-3f);
}

TEST(SmoothDampAngleTest, FollowsATargetGivenInAnyTurn) {
    float yaw = 90.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        yaw = SmoothDampAngle(yaw, -630.0f, velocity, 0.2f, stepSeconds); // -630 is the same heading as 90
    }
    // The two headings lie 720 degrees apart, so the difference is 0 and yaw must stay put, not
    // unwind two turns.
    EXPECT_NEAR(yaw, 90.0f, 1e-4f);
}

struct DeltaAngleCase {
    float current;
    float target;
    float expected;
};

// Results lie above -180 and up to 180 inclusive. A half turn therefore comes out as +180 from
// either side, and 0 to 181 becomes 181 - 360 = -179.
TEST(DeltaAngleTest, WrapsIntoTheHalfOpenHalfTurn) {
    const DeltaAngleCase cases[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {180, 0, 180},
        {0, 540, 180}, {0, 181, -179}, {720, 30, 30}, {-30, 30, 60},  {45, 45, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.expected) << c.current << " -> " << c.target;
    }
}

TEST(RepeatTest, WrapsIntoTheLengthFromBothSides) {
    EXPECT_FLOAT_EQ(Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(Repeat(360.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(Repeat(2.5f, 1.0f), 0.5f);
    // Adding 360 to so small a negative number rounds to 360 itself in float, which is outside the
    // range. Either end of the range is acceptable here, so the bounds are checked and not a
    // value.
    const float justBelowZero = Repeat(-1e-9f, 360.0f);
    EXPECT_GE(justBelowZero, 0.0f);
    EXPECT_LT(justBelowZero, 360.0f);
}

} // namespace
} // namespace engine
