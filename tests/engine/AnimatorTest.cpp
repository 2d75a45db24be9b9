#include "engine/Animator.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class AnimatorTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine::Animator& animator = engine.CreateGameObject("character").AddComponent<engine::Animator>();
};

// Each kind keeps its own values by name: a name never written reads as zero, the latest write
// wins, and the same name in another kind or a longer name that starts alike is another value.
TEST_F(AnimatorTest, ParametersAreKeptByKindAndFullName) {
    EXPECT_EQ(animator.GetFloat("velocity"), 0.0f);
    EXPECT_FALSE(animator.GetBool("velocity"));
    animator.SetFloat("velocity", 0.5f);
    animator.SetFloat("velocityY", -2.0f);
    animator.SetInteger("velocity", 3);
    animator.SetBool("sitting", true);
    animator.SetFloat("velocity", 0.75f);
    EXPECT_EQ(animator.GetFloat("velocity"), 0.75f);
    EXPECT_EQ(animator.GetFloat("velocityY"), -2.0f);
    EXPECT_EQ(animator.GetFloat("veloc"), 0.0f);
    EXPECT_EQ(animator.GetInteger("velocity"), 3);
    EXPECT_TRUE(animator.GetBool("sitting"));
    EXPECT_FALSE(animator.GetBool("velocity"));
    animator.SetBool("sitting", false);
    EXPECT_FALSE(animator.GetBool("sitting"));
}

// A trigger stays set until consumed or reset, and every set is counted, also while it is set.
TEST_F(AnimatorTest, TriggersStaySetUntilConsumedAndEverySetIsCounted) {
    EXPECT_FALSE(animator.ConsumeTrigger("wave"));
    animator.SetTrigger("wave");
    animator.SetTrigger("wave");
    animator.SetTrigger("clap");
    EXPECT_TRUE(animator.IsTriggerSet("wave"));
    EXPECT_EQ(animator.TriggerCount("wave"), 2);
    EXPECT_TRUE(animator.ConsumeTrigger("wave"));
    EXPECT_FALSE(animator.IsTriggerSet("wave"));
    EXPECT_FALSE(animator.ConsumeTrigger("wave"));
    EXPECT_EQ(animator.TriggerCount("wave"), 2);
    EXPECT_TRUE(animator.IsTriggerSet("clap"));
    animator.ResetTrigger("clap");
    EXPECT_FALSE(animator.ConsumeTrigger("clap"));
    EXPECT_EQ(animator.TriggerCount("clap"), 1);
    EXPECT_EQ(animator.TriggerCount("never"), 0);
}

} // namespace
