/*
 * Lines pages up in a strip and scrolls it by writing the content's anchoredPosition.x.
 * EnsureLayout spaces the pages and brings the current index into range, so navigation calls and
 * Update run it first. GoToScreen and EndDrag choose a page and set moving, and Update then glides
 * there; JumpToScreen and BeginDrag clear moving. The moving and dragging flags are never both
 * set.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float snapDistance = 0.01f; // canvas units: closer than this counts as arrived

} // namespace

int ScrollSnap::PageCount() const {
    const RectTransform* pages = content.Get();
    return pages ? pages->transform().childCount() : 0;
}

float ScrollSnap::Step() const {
    if (pageStep > 0.0f) {
        return pageStep;
    }
    const RectTransform* view = gameObject().GetComponent<RectTransform>();
    return view ? view->RectInCanvas().size().x : 0.0f;
}

float ScrollSnap::ScreenToCanvasScale() const {
    const Canvas* canvas = Canvas::RootOf(gameObject());
    const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
    // Converts pointer travel to canvas units: at a factor of 2, a drag of 10 pixels moves the
    // content 5 units.
    return factor > 0.0f ? 1.0f / factor : 1.0f;
}

void ScrollSnap::EnsureLayout() {
    RectTransform* pages = content.Get();
    if (!pages) {
        return;
    }
    // Centre-anchored along x, so page k sits k steps right of the content's centre.
    pages->anchorMin.x = pages->anchorMax.x = pages->pivot.x = 0.5f;
    const float step = Step();
    const int count = PageCount();
    const std::vector<RectTransform*>& rects = Pages(*pages);
    for (int k = 0; k < count; ++k) {
        if (RectTransform* page = rects[static_cast<std::size_t>(k)]) {
            page->anchorMin.x = page->anchorMax.x = page->pivot.x = 0.5f;
            page->anchoredPosition.x = static_cast<float>(k) * step;
        }
    }
    // Waits for the first page, so startingScreen still applies when pages are added late. This
    // first placement raises no onPageChanged.
    if (!laidOut && count > 0) {
        laidOut = true;
        current = Normalize(startingScreen);
        pages->anchoredPosition.x = -static_cast<float>(current) * step;
    } else {
        current = Normalize(current); // pages may have been removed
    }
}

const std::vector<RectTransform*>& ScrollSnap::Pages(const RectTransform& pages) {
    const std::uint64_t version = GetEngine().StructureVersion();
    if (pagesReadFrom != &pages || pagesVersion != version ||
        pageRects.size() != pages.transform().Children().size()) {
        pageRects.clear();
        for (const Transform* child : pages.transform().Children()) {
            // A null is stored for a child without a rect, so that entry k stays child k and the
            // size comparison above holds.
            pageRects.push_back(child->gameObject().GetComponent<RectTransform>());
        }
        pagesReadFrom = &pages;
        pagesVersion = version;
    }
    return pageRects;
}

int ScrollSnap::Normalize(int index) const {
    const int count = PageCount();
    if (count == 0) {
        return 0;
    }
    if (wrapAround) {
        // A remainder keeps the sign of the dividend: with 4 pages, -1 % 4 is -1, adding 4 gives
        // 3, the last page. The second % brings index 4 back to 0.
        return ((index % count) + count) % count;
    }
    return std::clamp(index, 0, count - 1);
}

void ScrollSnap::SetCurrent(int page) {
    if (page != current) {
        current = page;
        // The new page is stored first, so listeners that read CurrentPage see it.
        onPageChanged.Invoke(page);
    }
}

void ScrollSnap::GoToScreen(int index) {
    EnsureLayout();
    if (PageCount() == 0) {
        return;
    }
    dragging = false;
    moving = true;
    // Comes after the flags are set, because a listener may navigate again and its flags must not
    // be overwritten.
    SetCurrent(Normalize(index));
}

void ScrollSnap::NextScreen() {
    // Corrects current first if pages were removed, so the step starts from an existing page.
    EnsureLayout();
    GoToScreen(current + 1);
}

void ScrollSnap::PreviousScreen() {
    EnsureLayout();
    GoToScreen(current - 1);
}

void ScrollSnap::JumpToScreen(int index) {
    EnsureLayout();
    if (PageCount() == 0) {
        return;
    }
    dragging = false;
    moving = false;
    SetCurrent(Normalize(index));
    content->anchoredPosition.x = -static_cast<float>(current) * Step();
}

void ScrollSnap::BeginDrag(glm::vec2 screenPoint) {
    EnsureLayout();
    if (PageCount() == 0) {
        return;
    }
    dragging = true;
    moving = false;
    lastDragX = screenPoint.x;
}

void ScrollSnap::Drag(glm::vec2 screenPoint) {
    if (!dragging || !content) {
        return;
    }
    content->anchoredPosition.x += (screenPoint.x - lastDragX) * ScreenToCanvasScale();
    lastDragX = screenPoint.x;
}

void ScrollSnap::EndDrag() {
    if (!dragging || !content) {
        return;
    }
    dragging = false;
    const float step = Step();
    // Content moves left as pages advance, hence the minus: with a step of 300, x = -640 gives
    // 2.13, so page 2.
    const int nearest =
        step > 0.0f ? static_cast<int>(std::lround(-content->anchoredPosition.x / step)) : current;
    moving = true;
    // Clamped even with wrapAround, so a drag past the last page glides back to it.
    SetCurrent(std::clamp(nearest, 0, PageCount() - 1));
}

void ScrollSnap::Update() {
    EnsureLayout();
    if (!moving || !content) {
        return;
    }
    const FrameClock& clock = GetEngine().Clock();
    const float delta = useTimeScale ? clock.deltaTime : clock.unscaledDeltaTime;
    const float target = -static_cast<float>(current) * Step();
    float& x = content->anchoredPosition.x;
    // At speed 10 and a delta of 0.02 this covers a fifth of the way left. The cap at 1 stops a
    // long frame from overshooting.
    x += (target - x) * std::min(1.0f, transitionSpeed * delta);
    // Each step covers only a share of the distance, so the glide needs this cutoff to end.
    if (std::abs(target - x) < snapDistance) {
        x = target;
        moving = false;
    }
}

} // namespace engine::ui
