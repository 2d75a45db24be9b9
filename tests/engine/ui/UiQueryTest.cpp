/*
 * Checks which button or graphic a screen point lands on when elements overlap, sit on different
 * canvases, or are hidden, disabled or in world space. Each test starts from one HUD button,
 * changes the scene step by step and asks UiQuery again at the same pixel, so later expectations
 * depend on the state left by earlier lines.
 */
#include "engine/ui/UiQuery.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::UiQuery;

// A HUD canvas with one button (an image with a label child) near the top-left corner.
class UiQueryTest : public uitest::UiFixture {
protected:
    // These members initialize in declaration order: the button needs the canvas, and the
    // reference to its Button needs the finished object.
    GameObject& hud = MakeCanvas("hud");
    GameObject& buttonObject = MakeButton(hud, "start", {100, 620}, {100, 50});
    Button& start = *buttonObject.GetComponent<Button>();

    GameObject& MakeButton(GameObject& parent, std::string name, glm::vec2 center, glm::vec2 size) {
        GameObject& object = MakeElement(parent, std::move(name), center, size);
        object.AddComponent<Image>();
        object.AddComponent<Button>();
        // Elements are anchored at the parent's lower-left corner, so half the size, here {50,
        // 25}, centres the label on the button.
        GameObject& label = MakeElement(object, "label", size / 2.0f, size);
        label.AddComponent<engine::ui::Text>().text = "Start";
        return object;
    }

    // Screen pixels are y-down: canvas y 620 is screen y 100.
    [[nodiscard]] Button* At(glm::vec2 screenPoint) { return UiQuery::ButtonAt(engine, screenPoint); }
};

TEST_F(UiQueryTest, FindsTheButtonUnderItsLabelAndNothingBesideIt) {
    EXPECT_EQ(At({100, 100}), &start);
    EXPECT_EQ(At({60, 85}), &start); // a corner
    // Pixel y 620 is canvas y 100, far below the button, which spans 595 to 645; this catches a
    // missing y flip.
    EXPECT_EQ(At({100, 620}), nullptr);
    EXPECT_EQ(At({200, 100}), nullptr);
    EXPECT_EQ(UiQuery::ButtonAt({100, 100}), &start); // through the current engine
}

TEST_F(UiQueryTest, AnOverlayBlocksTheButtonsBelowUnlessItLetsHitsThrough) {
    GameObject& restrictor = MakeElement(hud, "restrictor", {640, 360}, {1280, 720});
    Image& blocker = restrictor.AddComponent<Image>();
    EXPECT_EQ(At({100, 100}), nullptr);
    EXPECT_EQ(UiQuery::GraphicAt(engine, {100, 100}), &blocker);

    blocker.raycastTarget = false;
    EXPECT_EQ(At({100, 100}), &start);
    // Blocking is switched back on first, so that the next hit can be due to the deactivation
    // alone.
    blocker.raycastTarget = true;
    restrictor.SetActive(false);
    EXPECT_EQ(At({100, 100}), &start);
}

TEST_F(UiQueryTest, TheHigherSortingOrderIsHitFirstAndHiddenPartsAreNot) {
    GameObject& popup = MakeCanvas("popup", 5);
    GameObject& yesObject = MakeButton(popup, "yes", {100, 620}, {60, 60});
    Button& yes = *yesObject.GetComponent<Button>();
    EXPECT_EQ(At({100, 100}), &yes);

    popup.transform.SetLocalScale(glm::vec3(0.0f)); // a canvas root's scale is not layout
    yesObject.transform.SetLocalScale(glm::vec3(0.0f));
    EXPECT_EQ(At({100, 100}), &start);

    // The popup root keeps its zero scale, yet the button is hit again: its own scale was what hid
    // it.
    yesObject.transform.SetLocalScale(glm::vec3(1.0f));
    yes.interactable = false; // still takes the press, which then does nothing
    EXPECT_EQ(At({100, 100}), &yes);
    EXPECT_FALSE(At({100, 100})->Click());

    popup.GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    EXPECT_EQ(At({100, 100}), &start);
}

TEST_F(UiQueryTest, WorldSpaceCanvasesAreNotHitFromTheScreen) {
    hud.GetComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    EXPECT_EQ(At({100, 100}), nullptr);
}

} // namespace
