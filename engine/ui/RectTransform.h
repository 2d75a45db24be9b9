#pragma once
// The layout of a UI element inside its parent's rectangle. The anchors are fractions of the
// parent rect (equal anchors: a point; different anchors: a stretched box), `anchoredPosition`
// is the offset of the pivot from the anchor point picked by the pivot, and `sizeDelta` is the
// size beyond the anchor box (the plain size for point anchors).
//
// The root of a screen-space canvas covers the whole canvas; any other rect without a parent
// rect is placed by its own anchoredPosition and sizeDelta. The transform's local scale
// scales an element and its children around its pivot; rotation is not part of the layout.

#include "engine/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Where a rect lands in canvas space: its layout rect, and the mapping from layout
// coordinates to displayed ones (display = offset + scale * layout) that its children share.
struct RectPlacement {
    Rect layout;
    glm::vec2 pivotPoint{0.0f}; // the pivot in layout coordinates
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};

    [[nodiscard]] glm::vec2 Display(glm::vec2 layoutPoint) const { return offset + scale * layoutPoint; }
    [[nodiscard]] Rect Displayed() const;
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Fills the parent rect exactly.
    void Stretch();

    // The rect in canvas space as laid out, without scale.
    [[nodiscard]] Rect RectInCanvas() const { return Place().layout; }
    // The rect as displayed, with the scale of this element and its parents.
    [[nodiscard]] Rect DisplayedRect() const { return Place().Displayed(); }
    // The displayed pivot in canvas space.
    [[nodiscard]] glm::vec2 PivotInCanvas() const;
    // The anchoredPosition that puts this element's pivot on `canvasPoint`.
    [[nodiscard]] glm::vec2 AnchoredPositionFor(glm::vec2 canvasPoint) const;

    [[nodiscard]] RectPlacement Place() const;
    [[nodiscard]] RectTransform* ParentRect() const;

private:
    [[nodiscard]] RectPlacement PlaceIn(const RectPlacement& parent) const;
    [[nodiscard]] RectPlacement PlaceAsRoot() const;
    [[nodiscard]] glm::vec2 AnchorReference(const Rect& parentLayout) const;
};

} // namespace engine::ui
