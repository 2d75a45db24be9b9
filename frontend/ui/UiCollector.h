#pragma once
// Reads the engine's UI model into a UiFrame: every active root canvas, screen-space ones in
// drawing order (lower sorting order first, then the earlier canvas), world-space ones as flat
// panels placed by their transform. Within a canvas, elements draw depth first, parents under
// children, as the UI hit test expects; disabled graphics, inactive objects, elements without
// a RectTransform and fully transparent ones are skipped.

#include "frontend/ui/UiFrame.h"

namespace engine {
class Engine;
namespace ui {
class Canvas;
}
} // namespace engine

namespace frontend {

class UiCollector {
public:
    [[nodiscard]] static UiFrame Collect(engine::Engine& engine);
    [[nodiscard]] static UiLayer CollectCanvas(const engine::ui::Canvas& canvas);
};

} // namespace frontend
