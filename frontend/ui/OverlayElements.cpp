/*
 * Builds ready-to-append elements in the colour given: a panel is an unfilled-method image without
 * a sprite, a label is regular-weight text. Callers may adjust the returned copy before adding it,
 * for example its sprite or alignment.
 */
#include "frontend/ui/OverlayElements.h"

#include "frontend/ui/FillGeometry.h"

#include <utility>

namespace frontend {

UiElement OverlayPanel(const engine::ui::Rect& rect, glm::vec4 color) {
    UiElement element;
    element.color = color;
    element.image.rect = rect;
    element.image.triangles = FillGeometry::Triangles(rect, engine::ui::FillMethod::None, 0, true, 1.0f);
    return element;
}

UiElement OverlayLabel(const engine::ui::Rect& rect, std::string text, int fontSize, glm::vec4 color) {
    UiElement element;
    element.color = color;
    element.isText = true;
    element.label = {std::move(text), fontSize, false, engine::ui::TextAnchor::MiddleCenter, rect};
    return element;
}

} // namespace frontend
