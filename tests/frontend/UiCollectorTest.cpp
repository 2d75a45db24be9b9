/*
 * Builds small canvases in the fixture's engine, collects them into one frame and checks the
 * layers, elements and vertices that come out. Screen canvases and world canvases land in separate
 * lists of the frame. Collecting comes last in each test, after the scene is fully set up.
 */
#include "frontend/ui/UiCollector.h"

#include "FrontendFixture.h"
#include "engine/ui/Text.h"

using frontend::UiCollector;
using frontend::UiFrame;
using frontend::UiVertex;

namespace {

class UiCollectorTest : public frontendtest::FrontendFixture {};

} // namespace

TEST_F(UiCollectorTest, ScreenCanvasesDrawBottomFirstAndParentsUnderChildren) {
    // The canvas with the higher order is created first, so the expected result cannot come from
    // creation order.
    engine::GameObject& top = MakeCanvas("Top", 10);
    engine::GameObject& bottom = MakeCanvas("Bottom", 0);
    MakeImage(top, "Popup", {640, 360}, {200, 100}).sprite = "ui/popup";
    engine::ui::Image& panel = MakeImage(bottom, "Panel", {100, 100}, {50, 50});
    // The text sits on the same object as the image, so this also fixes the order within one
    // object: image below, label above.
    auto& label = panel.gameObject().AddComponent<engine::ui::Text>();
    label.text = "Hello";
    const UiFrame frame = UiCollector::Collect(engine);
    ASSERT_EQ(frame.screenLayers.size(), 2u);
    ASSERT_EQ(frame.screenLayers[0].elements.size(), 2u); // "Bottom" first: its image, then its text
    EXPECT_FALSE(frame.screenLayers[0].elements[0].isText);
    EXPECT_TRUE(frame.screenLayers[0].elements[1].isText);
    EXPECT_EQ(frame.screenLayers[0].elements[1].label.text, "Hello");
    EXPECT_EQ(frame.screenLayers[1].elements[0].image.sprite, "ui/popup");
}

// A cell of a picture sheet (a face on its button): the element's corners take the cell's
// texture coordinates, half-filled bars the matching part of the cell.
TEST_F(UiCollectorTest, AnImageShowsThePartOfItsPictureItSelects) {
    engine::GameObject& canvas = MakeCanvas("Canvas");
    engine::ui::Image& face = MakeImage(canvas, "Face", {100, 100}, {40, 40});
    face.sprite = "faces";
    // The cell covers u from 0.5 to 0.75 and v from 0.25 to 0.5.
    face.uvScale = {0.25f, 0.25f};
    face.uvOffset = {0.5f, 0.25f};
    face.fillMethod = engine::ui::FillMethod::Horizontal;
    face.SetFillAmount(0.5f);
    const UiFrame frame = UiCollector::Collect(engine);
    ASSERT_EQ(frame.screenLayers.size(), 1u);
    // The bounds start inverted so that the first vertex replaces both. With no triangles they
    // stay that way and the checks fail.
    glm::vec2 low(1.0f), high(0.0f);
    for (const UiVertex& vertex : frame.screenLayers[0].elements[0].image.triangles) {
        low = glm::min(low, vertex.uv);
        high = glm::max(high, vertex.uv);
    }
    EXPECT_NEAR(low.x, 0.5f, 1e-6f);
    // 0.5 + 0.25 * 0.5 = 0.625; the fill is horizontal, so v still spans the whole cell.
    EXPECT_NEAR(high.x, 0.625f, 1e-6f); // half of the cell's width
    EXPECT_NEAR(low.y, 0.25f, 1e-6f);
    EXPECT_NEAR(high.y, 0.5f, 1e-6f);
}

TEST_F(UiCollectorTest, HiddenEmptyAndClearElementsAreSkipped) {
    engine::GameObject& canvas = MakeCanvas("Canvas");
    // Each of the next elements is left out for a different reason: component disabled, object
    // inactive, alpha zero, fill amount zero. Only "Shown" may remain.
    MakeImage(canvas, "Off", {10, 10}, {5, 5}).SetEnabled(false);
    MakeImage(canvas, "Inactive", {10, 10}, {5, 5}).gameObject().SetActive(false);
    MakeImage(canvas, "Clear", {10, 10}, {5, 5}).color.a = 0.0f;
    auto& empty = MakeImage(canvas, "Empty bar", {10, 10}, {5, 5});
    empty.fillMethod = engine::ui::FillMethod::Horizontal;
    empty.SetFillAmount(0.0f);
    MakeImage(canvas, "Shown", {10, 10}, {5, 5});
    const UiFrame frame = UiCollector::Collect(engine);
    ASSERT_EQ(frame.screenLayers.size(), 1u);
    EXPECT_EQ(frame.screenLayers[0].elements.size(), 1u);
}

TEST_F(UiCollectorTest, ScreenCanvasesScaleToTheScreenAndWorldCanvasesFollowTheirTransform) {
    auto& screen = engine.Module<engine::ui::Screen>();
    screen.width = 2560;
    screen.height = 1440;
    MakeImage(MakeCanvas("Hud"), "Icon", {10, 10}, {5, 5});
    engine::GameObject& tag = MakeCanvas("NameTag");
    tag.GetComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    tag.transform.SetLocalPosition({1, 2, 3});
    MakeImage(tag, "Flag", {0, 0}, {40, 20});
    const UiFrame frame = UiCollector::Collect(engine);
    ASSERT_EQ(frame.screenLayers.size(), 1u);
    // At scale 2, the 2560 x 1440 screen is 1280 x 720 canvas units.
    EXPECT_FLOAT_EQ(frame.screenLayers[0].pixelsPerUnit, 2.0f);
    ASSERT_EQ(frame.worldLayers.size(), 1u);
    EXPECT_TRUE(frame.worldLayers[0].worldSpace);
    // GLM matrices are stored by column, so column 3 holds the translation, here the canvas's own
    // position.
    EXPECT_EQ(glm::vec3(frame.worldLayers[0].canvasToWorld[3]), glm::vec3(1, 2, 3));
}
