/*
 * Tests the tween manager frame by frame: timing, delays, loops, kills, restarts, time scale and
 * callbacks. The tests start tweens on plain fields, transforms or a material, step the engine
 * with Frames and read the values back. At the default rate 30 frames are half a second, and the
 * expected numbers follow from that and from the ease, which is OutQuad where none is set. Many
 * end values are compared exactly, because a finished tween must land on the value itself.
 */
#include "TweenTestFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using tweentest::Gauge;
using tweentest::TweenFixture;

// Adds a frame rate as the parameter, so that one timing test runs with several step lengths.
class TweenTiming : public TweenFixture, public ::testing::WithParamInterface<int> {};

// Frame rates whose float steps add up just below or just above the duration.
TEST_P(TweenTiming, ReachesItsEndValueOnTheFrameItsDurationEndsAndCompletesOnce) {
    const int framesPerSecond = GetParam();
    int completions = 0;
    tweens.To(gauge, gauge.value, 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

    // Stops one frame short of the end: at 30 frames per second that is 29/30 of the way, a value
    // of about 2.9.
    Frames(framesPerSecond - 1, 1.0f / static_cast<float>(framesPerSecond));
    EXPECT_LT(gauge.value, 3.0f);
    EXPECT_EQ(completions, 0);

    Frames(1, 1.0f / static_cast<float>(framesPerSecond));
    EXPECT_EQ(gauge.value, 3.0f);
    EXPECT_EQ(completions, 1);

    // More frames must not complete it again, and a finished tween leaves the manager by itself
    // unless auto-kill is off.
    Frames(10, 1.0f / static_cast<float>(framesPerSecond));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(TweenFrameRates, TweenTiming, ::testing::Values(30, 50, 60, 144));

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndTheStartIsReadWhenTheDelayEnds) {
    tweens.To(gauge, gauge.value, 10.0f, 1.0f).SetDelay(0.5f);
    Frames(15);
    gauge.value = 2.0f; // moved during the delay: the tween starts from here
    Frames(15);
    EXPECT_NEAR(gauge.value, 2.0f, 1e-4f);
    Frames(30);
    // Half-way through its run OutQuad stands at 0.75, so the value is 2 + 8 * 0.75 = 8. A start
    // read at creation would give 7.5.
    EXPECT_NEAR(gauge.value, 2.0f + 8.0f * 0.75f, 1e-3f);
    Frames(30);
    EXPECT_EQ(gauge.value, 10.0f);
}

TEST_F(TweenFixture, RestartLoopsJumpBackToTheStartEachCycle) {
    int cycles = 0;
    int completions = 0;
    tweens.To(gauge, gauge.value, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++cycles; })
        .OnComplete([&] { ++completions; });

    Frames(60);
    EXPECT_EQ(cycles, 1);
    EXPECT_NEAR(gauge.value, 0.0f, 1e-3f); // back at the start, not held at the end
    Frames(30);
    EXPECT_NEAR(gauge.value, 0.5f, 1e-3f);
    Frames(90);
    // The third cycle ends at frame 180 with no further cycle to jump back for, so the value stays
    // at 1. That last end counts as a step too, which makes three steps and one completion.
    EXPECT_EQ(gauge.value, 1.0f);
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, YoyoPlaysBackwardsAndInfiniteLoopsNeverComplete) {
    Tween yoyo = tweens.To(gauge, gauge.value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    glm::vec3 start = gauge.offset;
    Tween forever = tweens.To(gauge, gauge.offset, glm::vec3(4.0f), 1.0f).SetEase(Ease::Linear).SetLoops(-1);

    // After 1.25 s the second cycle has come a quarter of the way back, from 1 to 0.75. The next
    // 45 frames complete the two seconds and end at the start value.
    Frames(75);
    EXPECT_NEAR(gauge.value, 0.75f, 1e-3f);
    Frames(45);
    EXPECT_EQ(gauge.value, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());

    // With the 120 frames before, this makes 630 frames, half-way through the eleventh cycle, so
    // the offset is 2 of 4 units from its start.
    Frames(510); // 10.5 s
    EXPECT_NEAR(gauge.offset.x, start.x + 2.0f, 1e-2f);
    EXPECT_TRUE(forever.IsPlaying());
    forever.Complete(); // has no end to jump to
    EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(TweenFixture, KillByTargetStopsWhereItIsOrCompletesWhenAsked) {
    engine::GameObject& other = engine.CreateGameObject("other");
    int completions = 0;
    tweens.LocalMove(object.transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    tweens.Scale(object.transform, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween untouched = tweens.LocalMove(other.transform, {0, 5, 0}, 1.0f);
    Frames(30);

    // Kill returns how many tweens it stopped: the move and the scale of this transform. The tween
    // on the other object runs on to its end.
    EXPECT_EQ(tweens.Kill(object.transform), 2u);
    const glm::vec3 stoppedAt = object.transform.localPosition();
    Frames(60);
    EXPECT_EQ(object.transform.localPosition(), stoppedAt);
    EXPECT_NEAR(stoppedAt.x, 5.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.transform.localPosition(), glm::vec3(0, 5, 0));
    EXPECT_FALSE(untouched.IsActive());

    tweens.LocalMove(object.transform, {-3, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Frames(1);
    // The second argument asks for completion: after a single frame the position jumps to the end
    // value, and OnComplete has run by the time Kill returns.
    EXPECT_EQ(tweens.Kill(engine::Handle<engine::Transform>(&object.transform), true), 1u);
    EXPECT_EQ(object.transform.localPosition(), glm::vec3(-3, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsTweening(object.transform));
}

TEST_F(TweenFixture, TextureOffsetLoopsForeverUntilItsMaterialIsKilled) {
    engine::Material arrows;
    tweens.TextureOffset(arrows, {-1, 0}, 0.6f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    Frames(54); // 0.9 s: half-way through the second cycle
    EXPECT_NEAR(arrows.textureOffset.x, -0.5f, 1e-3f);

    // The tween has no end of its own and the material is a local variable, so this also stops the
    // loop while the material still exists.
    EXPECT_EQ(tweens.Kill(arrows), 1u);
    const glm::vec2 stoppedAt = arrows.textureOffset;
    Frames(10);
    EXPECT_EQ(arrows.textureOffset, stoppedAt);
}

TEST_F(TweenFixture, AtTimeScaleZeroOnlyTheUnscaledOneMoves) {
    glm::vec3 unscaled{0.0f};
    tweens.To(gauge, gauge.value, 1.0f, 0.5f);
    tweens.To(gauge, unscaled, glm::vec3(1.0f), 0.5f).SetIgnoreTimeScale().SetDelay(0.25f);
    engine.Clock().timeScale = 0.0f;
    // These 0.75 s hold the 0.25 s delay and the 0.5 s run, both counted in unscaled time, so the
    // second tween finishes while the first has not moved.
    Frames(45);
    EXPECT_EQ(gauge.value, 0.0f);
    EXPECT_EQ(unscaled, glm::vec3(1.0f));

    engine.Clock().timeScale = 1.0f;
    Frames(30);
    EXPECT_EQ(gauge.value, 1.0f);
}

TEST_F(TweenFixture, OnADestroyedTargetStopsSilently) {
    engine::GameObject& doomed = engine.CreateGameObject("doomed");
    Gauge& doomedGauge = doomed.AddComponent<Gauge>();
    int calls = 0;
    // Three ties to the doomed object: a field of its component, its transform, and a link from a
    // tween whose gauge belongs to an object that lives on.
    Tween field = tweens.To(doomedGauge, doomedGauge.value, 1.0f, 1.0f).OnUpdate([&] { ++calls; });
    Tween move = tweens.Move(doomed.transform, {1, 1, 1}, 1.0f).OnComplete([&] { ++calls; });
    Tween linked = tweens.To(gauge, gauge.value, 1.0f, 1.0f).SetLink(doomed);
    Frames(10);
    const int callsBefore = calls;

    engine.Destroy(doomed);
    Frames(60);
    // The move's OnComplete shares this counter, so the same check shows that destruction does not
    // complete it.
    EXPECT_EQ(calls, callsBefore + 1); // the frame that ends with the destruction still updates
    EXPECT_FALSE(field.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_LT(gauge.value, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    field.Kill(true); // a handle to a gone tween is harmless
}

TEST_F(TweenFixture, CallbacksMayKillTweensAndChainNewOnes) {
    Tween victim = tweens.To(gauge, gauge.offset, glm::vec3(1.0f), 1.0f);
    // The scale-up then scale-down pattern: the second tween starts from where the first ended.
    tweens.Scale(object.transform, 2.0f, 0.5f).SetEase(Ease::OutCubic).OnComplete([&] {
        // The victim lasts a full second and is still running when this callback comes at half a
        // second. The callback thus both removes a tween and adds one during the manager's own
        // work.
        victim.Kill();
        tweens.Scale(object.transform, 1.0f, 0.5f).SetEase(Ease::InCubic);
    });
    Frames(30);
    // The scale is exactly 2 on this frame, so the chained tween has not moved it yet.
    EXPECT_EQ(object.transform.localScale(), glm::vec3(2.0f));
    EXPECT_FALSE(victim.IsActive());
    Frames(15);
    // Half-way, InCubic is at 0.5 * 0.5 * 0.5 = 0.125 of the way from 2 down to 1.
    EXPECT_NEAR(object.transform.localScale().x, 2.0f - 0.125f, 1e-3f);
    Frames(15);
    EXPECT_EQ(object.transform.localScale(), glm::vec3(1.0f));
}

TEST_F(TweenFixture, RelativeMovesAndRotationsTakeTheShortWay) {
    object.transform.SetPosition({1, 2, 3});
    object.transform.SetEulerAngles({0, 350, 0});
    tweens.Move(object.transform, {0, 1, 0}, 1.0f).SetRelative();
    tweens.Rotate(object.transform, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    const glm::vec3 euler = object.transform.eulerAngles();
    // The short way from 350 to 10 degrees is 20 degrees through zero, so the middle may read just
    // above 0 or just below 360. The long way would pass 180.
    EXPECT_TRUE(euler.y < 0.5f || euler.y > 359.5f) << euler.y;
    Frames(30);
    EXPECT_NEAR(glm::distance(object.transform.position(), glm::vec3(1, 3, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(object.transform.eulerAngles().y, 10.0f, 1e-2f);
}

TEST_F(TweenFixture, RestartAndPauseOfAKeptTween) {
    // With auto-kill off the tween outlives its end: it is complete and still active, so the
    // handle can restart it until it is killed by hand.
    Tween kept = tweens.To(gauge, gauge.value, 1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(30);
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_TRUE(kept.IsActive());

    kept.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(gauge.value, 0.0f);
    Frames(15);
    kept.Pause();
    Frames(30);
    EXPECT_NEAR(gauge.value, 0.5f, 1e-3f);
    kept.Play();
    Frames(15);
    EXPECT_EQ(gauge.value, 1.0f);
    kept.Kill();
    EXPECT_FALSE(kept.IsActive());
}

} // namespace
