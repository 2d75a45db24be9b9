#pragma once
// The layer drawn over all canvases: the ads the stand-in networks show (AdOverlay), the store's review
// dialog (ReviewDialogOverlay), the controls of the
// immediate-mode GUI pass (invisible ones are left out) and the toast on screen, as an Android-like bubble
// near the bottom centre. In screen pixels with y up, like the canvases' screen layers.

#include "frontend/ui/UiFrame.h"

#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace frontend {

class OverlayCollector {
public:
    [[nodiscard]] static UiLayer Collect(engine::Engine& engine, glm::ivec2 viewport);
};

} // namespace frontend
