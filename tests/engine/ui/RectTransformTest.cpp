/*
 * Checks how an element's rectangle in canvas space follows from its parent, anchors, pivot,
 * position and size. A table drives the main test, which builds a canvas, a panel and a child for
 * each row. Two more tests cover the canvas's scale on different screens and the effect of a
 * scaled parent. Canvas y grows upwards, so min is the lower-left corner, while screen y grows
 * downwards.
 */
#include "UiFixture.h"

namespace {

using engine::ui::Rect;
using engine::ui::RectTransform;
using uitest::UiFixture;

struct RectCase {
    const char* name;
    // The size is the span of the anchors plus sizeDelta: a full stretch over 400x200 with (-20,
    // -40) gives 380x160. For TopLeftCorner the anchor (100, 250) plus (10, -10) puts the pivot at
    // (110, 240), and 40x20 hangs from there down to y = 220.
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

// The parent is a 400x200 panel at (100, 50)-(500, 250) in canvas space.
const RectCase rectCases[] = {
    {"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {{280, 140}, {320, 160}}},
    {"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {40, 20}, {{110, 220}, {150, 240}}},
    {"StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{110, 70}, {490, 230}}},
    {"StretchedShifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {0, 0}, {{105, 50}, {505, 250}}},
    {"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {{100, 50}, {500, 80}}},
    {"RightHalfPivotLeft", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {{300, 50}, {500, 250}}},
};

class UiRectTransformCases : public uitest::UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(UiRectTransformCases, RectInCanvasFollowsAnchorsPivotAndSize) {
    engine::GameObject& canvas = MakeCanvas("canvas");
    engine::GameObject& panel = MakeElement(canvas, "panel", {300, 150}, {400, 200});
    engine::GameObject& child = engine.CreateGameObject("child", &panel.transform);
    auto& rect = child.AddComponent<RectTransform>();
    const RectCase& c = GetParam();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;

    const Rect got = rect.RectInCanvas();
    EXPECT_EQ(got.min, c.expected.min);
    EXPECT_EQ(got.max, c.expected.max);
    // The anchored position that puts the pivot where it already is changes nothing.
    EXPECT_EQ(rect.AnchoredPositionFor(rect.PivotInCanvas()), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(UiRects, UiRectTransformCases, ::testing::ValuesIn(rectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, CanvasScalesFromItsReferenceResolutionAndFlipsScreenY) {
    engine::GameObject& canvasObject = MakeCanvas("canvas");
    auto& canvas = *canvasObject.GetComponent<engine::ui::Canvas>();
    // Both sides are twice the 1280x720 reference, so the scale is 2 and the canvas keeps its size
    // in units.
    screen.width = 2560;
    screen.height = 1440;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.Size(), glm::vec2(1280, 720));
    EXPECT_EQ(canvas.ScreenToCanvas({0, 0}), glm::vec2(0, 720)); // the top-left corner
    EXPECT_EQ(canvas.ScreenToCanvas({2560, 1440}), glm::vec2(1280, 0));

    auto& root = *canvasObject.GetComponent<RectTransform>();
    EXPECT_EQ(root.RectInCanvas().max, glm::vec2(1280, 720));

    // Twice the width at half the height keeps the scale at a half-and-half match.
    screen.width = 2560;
    screen.height = 360;
    // The width asks for a scale of 2 and the height for 0.5. Their geometric mean is 1, where a
    // plain average would give 1.25.
    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-6f);
}

TEST_F(UiFixture, ScaleShrinksAnElementAndItsChildrenAroundItsPivot) {
    engine::GameObject& canvas = MakeCanvas("canvas");
    engine::GameObject& popup = MakeElement(canvas, "popup", {640, 360}, {400, 200});
    engine::GameObject& button = MakeElement(popup, "button", {100, 50}, {40, 20});
    popup.transform.SetLocalScale(glm::vec3(0.5f));

    const auto& popupRect = *popup.GetComponent<RectTransform>();
    EXPECT_EQ(popupRect.RectInCanvas().min, glm::vec2(440, 260)); // layout ignores scale
    // Half of 400x200 around the pivot (640, 360) reaches from (540, 310) to (740, 410).
    EXPECT_EQ(popupRect.DisplayedRect().min, glm::vec2(540, 310));
    EXPECT_EQ(popupRect.DisplayedRect().max, glm::vec2(740, 410));

    const auto& buttonRect = *button.GetComponent<RectTransform>();
    // Unscaled, the button's pivot lies (-100, -50) from the popup's. Halved, that puts it at
    // (590, 335), with a size of 20x10 around it.
    EXPECT_EQ(buttonRect.DisplayedRect().min, glm::vec2(580, 330));
    EXPECT_EQ(buttonRect.DisplayedRect().max, glm::vec2(600, 340));
    // The way back undoes the parent's scale: the displayed point gives the unscaled anchored
    // position again.
    EXPECT_EQ(buttonRect.AnchoredPositionFor({590, 335}), glm::vec2(100, 50));
}

} // namespace
