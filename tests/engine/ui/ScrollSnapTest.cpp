#include "engine/ui/ScrollSnap.h"

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"

#include <vector>

namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollSnap;

// A 200-unit wide view in the centre of the screen with five pages.
class UiScrollSnapTest : public uitest::UiFixture {
protected:
    engine::GameObject& canvas = MakeCanvas("canvas");
    engine::GameObject& view = MakeElement(canvas, "view", {640, 360}, {200, 100});
    engine::GameObject& contentObject = MakeElement(view, "content", {100, 50}, {1000, 100});
    ScrollSnap& scroll = view.AddComponent<ScrollSnap>();
    std::vector<int> changes;

    void SetUp() override {
        view.AddComponent<engine::ui::Image>();
        for (int k = 0; k < 5; ++k) {
            MakeElement(contentObject, "page" + std::to_string(k), {0, 50}, {180, 100});
        }
        scroll.content = contentObject.GetComponent<RectTransform>();
        scroll.onPageChanged.Subscribe([this](int page) { changes.push_back(page); });
        Frames(1);
    }

    [[nodiscard]] float ContentX() const {
        return contentObject.GetComponent<RectTransform>()->anchoredPosition.x;
    }
    [[nodiscard]] glm::vec2 PageCentre(int k) const {
        return contentObject.transform.GetChild(k)
            ->gameObject()
            .GetComponent<RectTransform>()
            ->RectInCanvas()
            .center();
    }

    // Drags by `pixels` along x in screen pixels, starting at the view's centre.
    void DragBy(float pixels) {
        const glm::vec2 start{static_cast<float>(screen.width) / 2.0f,
                              static_cast<float>(screen.height) / 2.0f};
        scroll.BeginDrag(start);
        scroll.Drag(start + glm::vec2(pixels * 0.5f, 0));
        scroll.Drag(start + glm::vec2(pixels, 0));
        scroll.EndDrag();
    }
};

TEST_F(UiScrollSnapTest, PagesSitOneViewWidthApartWithTheStartingPageInView) {
    EXPECT_EQ(scroll.PageCount(), 5);
    EXPECT_EQ(scroll.CurrentPage(), 0);
    EXPECT_EQ(PageCentre(0), glm::vec2(640, 360));
    EXPECT_EQ(PageCentre(3), glm::vec2(1240, 360));
}

// The view keeps its pages between frames; the layout must follow every change of them:
// pages added, destroyed, moved to another parent, and content swapped for another rect.
TEST_F(UiScrollSnapTest, TheLayoutFollowsPagesAddedRemovedAndMovedAway) {
    const auto expectLaidOut = [this] {
        for (int k = 0; k < scroll.PageCount(); ++k) {
            EXPECT_EQ(PageCentre(k), glm::vec2(640.0f + 200.0f * static_cast<float>(k), 360.0f)) << k;
        }
    };
    MakeElement(contentObject, "page5", {0, 50}, {180, 100});
    Frames(1);
    EXPECT_EQ(scroll.PageCount(), 6);
    expectLaidOut();

    engine::GameObject& moved = contentObject.transform.GetChild(1)->gameObject();
    moved.transform.SetParent(&canvas.transform, false);
    moved.GetComponent<RectTransform>()->anchoredPosition.x = 7.0f;
    Frames(1);
    EXPECT_EQ(scroll.PageCount(), 5);
    EXPECT_EQ(moved.GetComponent<RectTransform>()->anchoredPosition.x, 7.0f) << "no longer a page";
    expectLaidOut();

    engine.Destroy(contentObject.transform.GetChild(0)->gameObject());
    Frames(2); // the page leaves at the end of the first frame, the next one lays out the rest
    EXPECT_EQ(scroll.PageCount(), 4);
    expectLaidOut();

    engine::GameObject& other = MakeElement(view, "other content", {100, 50}, {1000, 100});
    for (int k = 0; k < 3; ++k) {
        MakeElement(other, "other page" + std::to_string(k), {0, 50}, {180, 100});
    }
    scroll.content = other.GetComponent<RectTransform>();
    Frames(1);
    EXPECT_EQ(scroll.PageCount(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(other.transform.GetChild(k)->gameObject().GetComponent<RectTransform>()->anchoredPosition.x,
                  200.0f * static_cast<float>(k))
            << k;
    }
}

TEST_F(UiScrollSnapTest, GoToScreenGlidesToThePageAndReportsTheChangeOnce) {
    scroll.GoToScreen(3);
    EXPECT_EQ(scroll.CurrentPage(), 3);
    EXPECT_EQ(changes, std::vector<int>{3});
    Frames(1);
    EXPECT_LT(ContentX(), 0.0f);
    EXPECT_GT(ContentX(), -600.0f); // on its way, not there at once
    Frames(120);
    EXPECT_EQ(ContentX(), -600.0f);
    EXPECT_EQ(PageCentre(3), glm::vec2(640, 360));
    EXPECT_FALSE(scroll.IsMoving());

    scroll.GoToScreen(3);
    scroll.GoToScreen(99); // clamped to the last page
    EXPECT_EQ(changes, (std::vector<int>{3, 4}));
}

TEST_F(UiScrollSnapTest, NextAndPreviousStopAtTheEndsUnlessTheyWrap) {
    scroll.PreviousScreen();
    EXPECT_EQ(scroll.CurrentPage(), 0);
    scroll.JumpToScreen(4);
    scroll.NextScreen();
    EXPECT_EQ(scroll.CurrentPage(), 4);
    EXPECT_EQ(ContentX(), -800.0f);

    scroll.wrapAround = true;
    scroll.NextScreen();
    EXPECT_EQ(scroll.CurrentPage(), 0);
    scroll.PreviousScreen();
    EXPECT_EQ(scroll.CurrentPage(), 4);
    EXPECT_EQ(changes, (std::vector<int>{4, 0, 4}));
}

TEST_F(UiScrollSnapTest, ReleasingADragSnapsToTheNearestPage) {
    screen.width = 2560; // two pixels per canvas unit
    screen.height = 1440;
    ASSERT_EQ(engine::ui::UiQuery::ScrollSnapAt(engine, {1280, 720}), &scroll);

    DragBy(-2.0f * 80.0f); // 0.4 of a page to the left: back to page 0
    EXPECT_EQ(scroll.CurrentPage(), 0);
    EXPECT_TRUE(changes.empty());
    Frames(120);
    EXPECT_EQ(ContentX(), 0.0f);

    DragBy(-2.0f * 130.0f); // 0.65 of a page: on to page 1
    EXPECT_EQ(scroll.CurrentPage(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    Frames(120);
    EXPECT_EQ(ContentX(), -200.0f);

    DragBy(-2.0f * 2000.0f); // far past the end: the last page
    EXPECT_EQ(scroll.CurrentPage(), 4);
    DragBy(2.0f * 5000.0f); // far before the start: the first page
    EXPECT_EQ(scroll.CurrentPage(), 0);
}

} // namespace
