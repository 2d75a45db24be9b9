/*
 * Builds the single layer drawn over the canvases by letting each source append its panels and
 * labels to one shared UiLayer. The append order is the drawing order: ads, review dialog, GUI
 * controls, toast, then the consent form. The canvasToWorld matrix stays the identity, so each
 * helper must already write screen pixels with y up.
 */
#include "frontend/ui/OverlayCollector.h"

#include "engine/Engine.h"
#include "engine/ui/ImmediateGui.h"
#include "frontend/ui/AdOverlay.h"
#include "frontend/ui/ConsentOverlay.h"
#include "frontend/ui/OverlayElements.h"
#include "frontend/ui/ReviewDialogOverlay.h"
#include "sdk/AndroidToasts.h"

#include <algorithm>

namespace frontend {
namespace {

// Each visible command becomes a dark panel with its label on top. On a viewport 720 high, a GUI
// rect spanning y 10 to 40 lands at 680 to 710; min and max swap roles in the flip, so min stays
// below max.
void AddGuiControls(engine::Engine& engine, float height, UiLayer& layer) {
    for (const engine::ui::GuiCommand& command : engine.Module<engine::ui::ImmediateGui>().Commands()) {
        if (command.color.a <= 0.0f) {
            continue;
        }
        // GUI rects are y down from the top; the layer is y up from the bottom.
        const engine::ui::Rect rect{{command.rect.min.x, height - command.rect.max.y},
                                    {command.rect.max.x, height - command.rect.min.y}};
        layer.elements.push_back(OverlayPanel(rect, command.color * glm::vec4(0.3f, 0.3f, 0.3f, 0.8f)));
        layer.elements.push_back(OverlayLabel(rect, command.label, 16, command.color));
    }
}

void AddToast(engine::Engine& engine, glm::vec2 viewport, UiLayer& layer) {
    const auto toast = engine.Module<sdk::AndroidToasts>().Current();
    if (!toast || toast->opacity <= 0.0f) {
        return;
    }
    // At 720 pixels high the font size is 21.6, so a message of 10 bytes gives a bubble 162 wide:
    // 118.8 for the text and 43.2 for the margins.
    const float fontSize = std::max(14.0f, viewport.y * 0.03f);
    // A width from the text's length: the font's glyphs average a little over half its size.
    const float width = std::min(
        viewport.x * 0.9f, static_cast<float>(toast->message.size()) * fontSize * 0.55f + fontSize * 2.0f);
    const float bubbleHeight = fontSize * 2.2f;
    const glm::vec2 min{(viewport.x - width) * 0.5f, viewport.y * 0.12f};
    const engine::ui::Rect rect{min, min + glm::vec2(width, bubbleHeight)};
    layer.elements.push_back(OverlayPanel(rect, {0.2f, 0.2f, 0.2f, 0.85f * toast->opacity}));
    layer.elements.push_back(
        OverlayLabel(rect, toast->message, static_cast<int>(fontSize), {1.0f, 1.0f, 1.0f, toast->opacity}));
}

} // namespace

UiLayer OverlayCollector::Collect(engine::Engine& engine, glm::ivec2 viewport) {
    UiLayer layer;
    AdOverlay::Collect(engine, glm::vec2(viewport), layer);
    ReviewDialogOverlay::Collect(engine, glm::vec2(viewport), layer);
    AddGuiControls(engine, static_cast<float>(viewport.y), layer);
    AddToast(engine, glm::vec2(viewport), layer);
    ConsentOverlay::Collect(engine, glm::vec2(viewport), layer); // over everything, as the SDK's form
    return layer;
}

} // namespace frontend
