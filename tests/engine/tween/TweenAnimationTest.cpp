/*
 * Drives the tween component the way a scene would: a helper adds it, sets its fields and counts
 * completions, then the tests run frames and read back the position, colour or rectangle. They
 * cover automatic and manual starts, pausing, a destroyed target and a flight to another UI
 * element. With a linear ease and a duration of one second, 60 default frames make one full run.
 */
#include "engine/tween/TweenAnimation.h"

#include "TweenTestFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::TweenAnimation;
using engine::TweenAnimationType;
using tweentest::TweenFixture;

class TweenAnimationTest : public TweenFixture {
protected:
    int completions = 0;

    // Fields are set after the component is added (and enabled), as scene builders do.
    TweenAnimation& AddAnimation(GameObject& target, TweenAnimationType type, bool autoPlay) {
        auto& animation = target.AddComponent<TweenAnimation>();
        animation.animationType = type;
        animation.autoPlay = autoPlay;
        animation.duration = 1.0f;
        animation.easeType = Ease::Linear;
        animation.onComplete.Subscribe([this] { ++completions; });
        return animation;
    }
};

TEST_F(TweenAnimationTest, AutoPlayRunsOnEnableAndRestartsFromTheStartWhenShownAgain) {
    GameObject& panel = engine.CreateGameObject("panel");
    TweenAnimation& slide = AddAnimation(panel, TweenAnimationType::LocalMove, true);
    // This is set after the component was enabled, yet the run ends here, so an automatic start
    // must not read the fields at the moment of enabling.
    slide.endValueV3 = {0, 5, 0};
    Frames(30);
    EXPECT_NEAR(panel.transform.localPosition().y, 2.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(panel.transform.localPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(completions, 1);

    panel.SetActive(false);
    // Showing the panel again starts a new run from y = 0, not from the 5 it had reached, so one
    // frame later y is about 0.083.
    panel.SetActive(true);
    Frames(1);
    EXPECT_NEAR(panel.transform.localPosition().y, 5.0f / 60.0f, 1e-4f); // from the start again
    Frames(59);
    EXPECT_EQ(panel.transform.localPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsForPlayAndFadesTheGraphic) {
    GameObject& badge = engine.CreateGameObject("badge");
    auto& image = badge.AddComponent<engine::ui::Image>();
    TweenAnimation& fade = AddAnimation(badge, TweenAnimationType::Fade, false);
    fade.endValueFloat = 0.0f;
    fade.delay = 0.5f;
    Frames(60);
    EXPECT_EQ(image.color.a, 1.0f);

    fade.Play();
    // The first 30 frames use up the delay and the other 30 fade half of the way from 1 to 0.
    Frames(60);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
    fade.Pause();
    Frames(60);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
    // Play after Pause goes on from alpha 0.5 without a second delay, so 30 frames are enough to
    // finish.
    fade.Play();
    Frames(30);
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(completions, 1);

    engine.Destroy(badge);
    Frames(1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenAnimationTest, ColourOfAMeshGoesToItsMaterial) {
    auto& brick = object.AddComponent<engine::MeshRenderer>();
    TweenAnimation& tint = AddAnimation(object, TweenAnimationType::Color, true);
    tint.endValueColor = {1, 0, 0, 1};
    Frames(60);
    EXPECT_EQ(brick.material.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, RebuiltTowardsAnEndElementItLandsPivotOnPivot) {
    GameObject& canvas = engine.CreateGameObject("canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::RectTransform>();
    GameObject& panel = engine.CreateGameObject("ratingPanel", &canvas.transform);
    auto& panelRect = panel.AddComponent<engine::ui::RectTransform>();
    // The circle's parent covers the left half of the canvas, while the target hangs from the
    // canvas's top-right corner. Copying the anchored position across would therefore land
    // elsewhere.
    panelRect.anchorMin = {0.0f, 0.0f};
    panelRect.anchorMax = {0.5f, 1.0f};
    panelRect.sizeDelta = {0, 0};
    GameObject& circle = engine.CreateGameObject("circle", &panel.transform);
    auto& circleRect = circle.AddComponent<engine::ui::RectTransform>();
    GameObject& average = engine.CreateGameObject("average", &canvas.transform);
    auto& averageRect = average.AddComponent<engine::ui::RectTransform>();
    averageRect.anchorMin = averageRect.anchorMax = {1.0f, 1.0f};
    averageRect.anchoredPosition = {-150, -90};

    TweenAnimation& fly = AddAnimation(circle, TweenAnimationType::Move, false);
    fly.useTargetAsV3 = true;
    fly.endValueTransform = &average.transform;
    // Automatic play is off and Play is not called: Rebuild alone sets the move going, after the
    // target is known.
    fly.Rebuild();
    Frames(60);
    // The canvas is 1280 by 720, so the target's pivot is (1280 - 150, 720 - 90) = (1130, 630).
    // The second check shows that the target itself stayed in place.
    EXPECT_EQ(circleRect.PivotInCanvas(), glm::vec2(1130, 630));
    EXPECT_EQ(averageRect.PivotInCanvas(), glm::vec2(1130, 630));
}

} // namespace
