/*
 * Turns a screen point into the UI element that receives it. GraphicAt goes through ScreenCanvases
 * front to back and stops at the first graphic that Hit accepts; ButtonAt and ScrollSnapAt then
 * climb the parents of that graphic to the nearest fitting component. Only this one graphic is
 * followed, so if nothing above it fits, the result is null, whatever lies beneath.
 */
#include "engine/ui/UiQuery.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <ranges>

namespace engine::ui {
namespace {

// The nearest enabled component of type T on an active object at or above `object`.
template <class T> T* HandlerAbove(const GameObject& object) {
    for (const Transform* t = &object.transform; t; t = t->parent()) {
        for (T* candidate : t->gameObject().GetComponents<T>()) {
            // A disabled candidate is passed over and the climb goes on, so a handler further up
            // can still be found.
            if (candidate->isActiveAndEnabled()) {
                return candidate;
            }
        }
    }
    return nullptr;
}

bool Hit(const Graphic& graphic, glm::vec2 canvasPoint) {
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled() || graphic.IsBeingDestroyed()) {
        return false;
    }
    const RectTransform* rect = graphic.rectTransform();
    // Tests the displayed rect, not the layout rect, so a scaled element is hit where it is seen.
    return rect && rect->DisplayedRect().Contains(canvasPoint);
}

} // namespace

std::vector<Canvas*> UiQuery::ScreenCanvases(Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.ComponentsOfType<Canvas>()) {
        if (canvas->gameObject().IsBeingDestroyed()) {
            continue;
        }
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay && canvas->isActiveAndEnabled() &&
            canvas->IsRoot()) {
            canvases.push_back(canvas);
        }
    }
    // Later canvases draw over earlier ones of the same order.
    std::ranges::reverse(canvases);
    // Must be stable to keep the reversed order among equals: A, B, C with orders 0, 1, 0 reverse
    // to C, B, A and sort to B, C, A.
    std::ranges::stable_sort(canvases, std::ranges::greater{}, &Canvas::sortingOrder);
    return canvases;
}

Graphic* UiQuery::GraphicAt(Engine& engine, glm::vec2 screenPoint) {
    for (Canvas* canvas : ScreenCanvases(engine)) {
        // Converted anew for each canvas, since their scale factors can differ.
        const glm::vec2 point = canvas->ScreenToCanvas(screenPoint);
        const std::vector<Graphic*> drawOrder = canvas->gameObject().GetComponentsInChildren<Graphic>();
        for (Graphic* graphic : drawOrder | std::views::reverse) {
            if (Hit(*graphic, point)) {
                return graphic;
            }
        }
    }
    return nullptr;
}

Button* UiQuery::ButtonAt(Engine& engine, glm::vec2 screenPoint) {
    const Graphic* hit = GraphicAt(engine, screenPoint);
    return hit ? HandlerAbove<Button>(hit->gameObject()) : nullptr;
}

Button* UiQuery::ButtonAt(glm::vec2 screenPoint) {
    return Engine::HasCurrent() ? ButtonAt(Engine::Current(), screenPoint) : nullptr;
}

ScrollSnap* UiQuery::ScrollSnapAt(Engine& engine, glm::vec2 screenPoint) {
    const Graphic* hit = GraphicAt(engine, screenPoint);
    return hit ? HandlerAbove<ScrollSnap>(hit->gameObject()) : nullptr;
}

} // namespace engine::ui
