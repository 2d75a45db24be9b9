/*
 * Finds an element's place in canvas space by recursion: Place climbs to the topmost rect,
 * PlaceAsRoot sets that one down, and PlaceIn derives each child from its parent on the way back.
 * Layout rects stay unscaled, while scale and offset gather the scaling of the chain for display.
 * Nothing is cached, so each query sees the current field values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Rect RectPlacement::Displayed() const {
    const glm::vec2 a = Display(layout.min);
    const glm::vec2 b = Display(layout.max);
    // A negative scale swaps the corners; sorting them keeps min below max, as Rect::Contains
    // needs.
    return {glm::min(a, b), glm::max(a, b)};
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    // Only the direct parent is asked, so a parent object without a RectTransform makes this rect
    // a root.
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectPlacement RectTransform::Place() const {
    const RectTransform* parent = ParentRect();
    return parent ? PlaceIn(parent->Place()) : PlaceAsRoot();
}

RectPlacement RectTransform::PlaceAsRoot() const {
    RectPlacement placed;
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
        placed.layout = {glm::vec2(0.0f), canvas->Size()};
        placed.pivotPoint = placed.layout.size() * pivot;
    } else {
        placed.layout.min = anchoredPosition - pivot * sizeDelta;
        placed.layout.max = placed.layout.min + sizeDelta;
        placed.pivotPoint = anchoredPosition;
    }
    return placed;
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentLayout) const {
    const glm::vec2 boxMin = parentLayout.min + anchorMin * parentLayout.size();
    const glm::vec2 boxMax = parentLayout.min + anchorMax * parentLayout.size();
    return glm::mix(boxMin, boxMax, pivot);
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const glm::vec2 boxSize = (anchorMax - anchorMin) * parent.layout.size();
    // In a parent 1000 wide, anchors 0.25 and 0.75 give a box of 500; a sizeDelta of -20 leaves
    // 480.
    const glm::vec2 size = boxSize + sizeDelta;
    RectPlacement placed;
    placed.pivotPoint = AnchorReference(parent.layout) + anchoredPosition;
    placed.layout.min = placed.pivotPoint - pivot * size;
    placed.layout.max = placed.layout.min + size;
    // Scaling around the own pivot, then the parent's mapping.
    const glm::vec2 ownScale(transform().localScale());
    placed.scale = parent.scale * ownScale;
    // Keeps the pivot in place: under an unscaled parent, pivot 100 and scale 0.5 give offset 50,
    // and 50 + 0.5 * 100 is 100 again.
    placed.offset = parent.offset + parent.scale * placed.pivotPoint * (1.0f - ownScale);
    return placed;
}

glm::vec2 RectTransform::PivotInCanvas() const {
    const RectPlacement placed = Place();
    return placed.Display(placed.pivotPoint);
}

glm::vec2 RectTransform::AnchoredPositionFor(glm::vec2 canvasPoint) const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        return canvasPoint;
    }
    const RectPlacement parentPlaced = parent->Place();
    if (parentPlaced.scale.x == 0.0f || parentPlaced.scale.y == 0.0f) {
        return anchoredPosition; // a collapsed parent shows nothing anywhere
    }
    // Inverts the parent's Display mapping, hence the zero-scale check above.
    const glm::vec2 layoutPoint = (canvasPoint - parentPlaced.offset) / parentPlaced.scale;
    return layoutPoint - AnchorReference(parentPlaced.layout);
}

} // namespace engine::ui
