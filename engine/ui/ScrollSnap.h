#pragma once
// A horizontal scroll view that snaps to pages. The children of `content` are the pages,
// laid out with their centres one page step apart; page k shows when the content's
// anchoredPosition.x is -k page steps. Going to a page glides the content there; a drag moves
// it with the pointer and its release snaps to the nearest page.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::ui {

class RectTransform;

class ScrollSnap : public Component {
public:
    Handle<RectTransform> content;
    float pageStep = 0.0f;         // canvas units between page centres; 0: the width of this view
    float transitionSpeed = 10.0f; // per second: the share of the way left that is covered
    int startingScreen = 0;
    bool wrapAround = false; // next after the last page is the first, and back
    bool useTimeScale = true;
    Event<int> onPageChanged; // the new current page

    [[nodiscard]] int CurrentPage() const { return current; }
    [[nodiscard]] int PageCount() const;
    [[nodiscard]] bool IsMoving() const { return moving; }
    [[nodiscard]] bool IsDragging() const { return dragging; }

    // Glide to a page (clamped, or wrapped with wrapAround).
    void GoToScreen(int index);
    void NextScreen();
    void PreviousScreen();
    // Show a page at once.
    void JumpToScreen(int index);

    // Pointer drag, in screen pixels as the window reports them.
    void BeginDrag(glm::vec2 screenPoint);
    void Drag(glm::vec2 screenPoint);
    void EndDrag();

protected:
    void Update() override;

private:
    void EnsureLayout();
    // The pages' rect transforms in child order, read again only after the engine's structure
    // changed (children added, removed or re-parented, components attached or destroyed) or the
    // content moved to another rect: until then no page can be freed, so the pointers hold.
    const std::vector<RectTransform*>& Pages(const RectTransform& pages);
    [[nodiscard]] int Normalize(int index) const;
    [[nodiscard]] float Step() const;
    [[nodiscard]] float ScreenToCanvasScale() const;
    void SetCurrent(int page);

    int current = 0;
    bool laidOut = false; // the starting screen has been shown
    bool moving = false;
    bool dragging = false;
    float lastDragX = 0.0f;
    std::vector<RectTransform*> pageRects; // what Pages read, null for a child without one
    const RectTransform* pagesReadFrom = nullptr;
    std::uint64_t pagesVersion = 0;
};

} // namespace engine::ui
