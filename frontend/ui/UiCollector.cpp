/*
 * Turns canvases into layers of plain elements. Collect picks the canvases, CollectCanvas sets up
 * each layer's placement, and AddGraphics walks the object tree to append images and texts in
 * drawing order. Strings and geometry are copied into the elements, so a finished frame holds no
 * pointers into the scene.
 */
#include "frontend/ui/UiCollector.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "frontend/scene/ActiveComponents.h"
#include "frontend/ui/FillGeometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

namespace frontend {
namespace {

// An inactive object ends the walk for its whole subtree, whereas a disabled or transparent
// graphic skips only itself and its children are still visited. An object's own graphics are added
// before its children's, which puts children on top.
void AddGraphics(const engine::GameObject& object, UiLayer& layer) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const engine::ui::Graphic*>(component.get());
        if (!graphic || !graphic->enabled() || graphic->IsBeingDestroyed() || graphic->color.a <= 0.0f) {
            continue;
        }
        const engine::ui::RectTransform* rect = graphic->rectTransform();
        if (!rect) {
            continue;
        }
        UiElement element;
        element.color = graphic->color;
        if (const auto* image = dynamic_cast<const engine::ui::Image*>(graphic)) {
            element.image.rect = rect->DisplayedRect();
            element.image.sprite = image->sprite;
            element.image.preserveAspect = image->preserveAspect;
            element.image.triangles =
                FillGeometry::Triangles(element.image.rect, image->fillMethod, image->fillOrigin,
                                        image->fillClockwise, image->fillAmount());
            // An image whose fill leaves no area adds no element.
            if (element.image.triangles.empty()) {
                continue;
            }
            // Maps the element's 0 to 1 range onto the image's part of the texture: with offset
            // 0.5 and scale 0.5, a coordinate of 0 becomes 0.5 and 1 stays 1.
            for (UiVertex& vertex : element.image.triangles) {
                vertex.uv = image->uvOffset + vertex.uv * image->uvScale;
            }
        } else if (const auto* text = dynamic_cast<const engine::ui::Text*>(graphic)) {
            if (text->text.empty()) {
                continue;
            }
            element.isText = true;
            element.label = {text->text, text->fontSize, text->bold, text->alignment, rect->DisplayedRect()};
        } else {
            continue;
        }
        layer.elements.push_back(std::move(element));
    }
    for (const engine::Transform* child : object.transform.Children()) {
        AddGraphics(child->gameObject(), layer);
    }
}

// The canvas's own frame with its pivot at the object's origin, mirrored in x if asked.
glm::mat4 WorldPlacement(const engine::ui::Canvas& canvas, bool mirrored) {
    const engine::GameObject& object = canvas.gameObject();
    // Each glm call multiplies on the right, so a canvas point goes through these steps in
    // reverse: pivot shift, mirror, then the object's own transform. With the pivot at (50, 20),
    // the point (60, 20) becomes (10, 0), or (-10, 0) when mirrored. Mirroring before the shift
    // would flip around the canvas's origin rather than its pivot.
    glm::mat4 placement = object.transform.LocalToWorldMatrix();
    if (mirrored) {
        placement = glm::scale(placement, glm::vec3(-1.0f, 1.0f, 1.0f));
    }
    if (const auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
        placement = glm::translate(placement, glm::vec3(-rect->PivotInCanvas(), 0.0f));
    }
    return placement;
}

} // namespace

UiLayer UiCollector::CollectCanvas(const engine::ui::Canvas& canvas) {
    UiLayer layer;
    layer.worldSpace = canvas.renderMode == engine::ui::RenderMode::WorldSpace;
    if (layer.worldSpace) {
        layer.canvasToWorld = WorldPlacement(canvas, false);
        layer.mirroredCanvasToWorld = WorldPlacement(canvas, true);
    } else {
        // A scale factor of 2 puts canvas point (100, 50) at pixel (200, 100); z is left unscaled.
        layer.pixelsPerUnit = canvas.ScaleFactor();
        layer.canvasToWorld =
            glm::scale(glm::mat4(1.0f), glm::vec3(layer.pixelsPerUnit, layer.pixelsPerUnit, 1.0f));
    }
    AddGraphics(canvas.gameObject(), layer);
    return layer;
}

UiFrame UiCollector::Collect(engine::Engine& engine) {
    UiFrame frame;
    // The query's order is reversed, because screenLayers must run from bottom to top.
    for (const engine::ui::Canvas* canvas :
         engine::ui::UiQuery::ScreenCanvases(engine) | std::views::reverse) {
        frame.screenLayers.push_back(CollectCanvas(*canvas));
    }
    for (const engine::ui::Canvas* canvas : ActiveComponents<engine::ui::Canvas>(engine)) {
        // Screen canvases were collected above, so they are left out here. A canvas that isn't a
        // root gets no layer of its own; AddGraphics reaches its graphics through the parent
        // objects, and a second layer would draw them twice.
        if (canvas->renderMode == engine::ui::RenderMode::WorldSpace && canvas->enabled() &&
            canvas->IsRoot()) {
            frame.worldLayers.push_back(CollectCanvas(*canvas));
        }
    }
    return frame;
}

} // namespace frontend
