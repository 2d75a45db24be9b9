/*
 * Checks the easing curves at their start, middle and end, the clamping of progress, and the
 * parsing of ease names.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    float atHalf;
};

class TweenEaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase c = GetParam();
    EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
    // The middle needs a tolerance because the sine and back values in the table are rounded,
    // while both ends must be exact.
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
}

// InQuad at half is 0.5 * 0.5 = 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75. The back curves
// leave the range from 0 to 1 on their way.
INSTANTIATE_TEST_SUITE_P(TweenEases, TweenEaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InSine, 0.29289f},
                                           EaseCase{Ease::OutSine, 0.70711f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::InBack, -0.08770f},
                                           EaseCase{Ease::OutBack, 1.08770f}));

TEST(TweenEase, DefaultIsOutQuadAndNamesParse) {
    EXPECT_EQ(engine::DefaultEase, Ease::OutQuad);
    EXPECT_EQ(engine::ParseEase("OutCubic"), Ease::OutCubic);
    EXPECT_EQ(engine::ParseEase("Linear"), Ease::Linear);
    // Names are case-sensitive, and one that does not match gives an empty optional.
    EXPECT_FALSE(engine::ParseEase("outcubic").has_value());
}

TEST(TweenEase, ProgressOutsideTheUnitRangeIsClamped) {
    // The progress is clamped, not the result: OutBack still passes 1 half-way.
    EXPECT_EQ(engine::EaseValue(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(engine::EaseValue(Ease::InCubic, 1.5f), 1.0f);
}

} // namespace
