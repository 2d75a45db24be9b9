#include "game/round/ValueInterpolater.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueInterpolaterTest, MovesOneMarginTowardsAValueAtLeastAMarginAway) {
    struct Case {
        float start;
        float margin;
        float value;
        bool moved;
        float step;
    };
    const Case cases[] = {
        {10.0f, 1.0f, 9.5f, false, 10.0f},   // less than a margin below
        {10.0f, 1.0f, 10.9f, false, 10.0f},  // less than a margin above
        {10.0f, 1.0f, 9.0f, true, 9.0f},     // exactly a margin below
        {10.0f, 1.0f, 11.0f, true, 11.0f},   // exactly a margin above
        {10.0f, 1.0f, 2.0f, true, 9.0f},     // far below: still one margin
        {10.0f, 1.0f, 30.0f, true, 11.0f},   // far above: still one margin
        {60.0f, 1.0f, 58.98f, true, 59.0f},  // the timer crossing a whole second
        {10.0f, 0.25f, 10.3f, true, 10.25f}, // another margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.start << " by " << c.margin << " towards " << c.value);
        ValueInterpolater stepper(c.start, c.margin);
        EXPECT_EQ(stepper.Evaluate(c.value), c.moved);
        EXPECT_FLOAT_EQ(stepper.Value(), c.step);
    }
}

TEST(ValueInterpolaterTest, ANewMarginAppliesToTheNextEvaluation) {
    ValueInterpolater stepper(10.0f, 1.0f);
    EXPECT_FALSE(stepper.Evaluate(10.5f));
    stepper.UpdateMargin(0.5f);
    EXPECT_TRUE(stepper.Evaluate(10.5f));
    EXPECT_FLOAT_EQ(stepper.Value(), 10.5f);
}

} // namespace
