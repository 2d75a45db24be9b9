#pragma once
// Plain elements of the overlays drawn over the game's canvases (ads, debug controls, toasts):
// a filled rectangle and a centred text line, both in screen pixels.

#include "engine/ui/Rect.h"
#include "frontend/ui/UiFrame.h"

#include <glm/vec4.hpp>
#include <string>

namespace frontend {

UiElement OverlayPanel(const engine::ui::Rect& rect, glm::vec4 color);
UiElement OverlayLabel(const engine::ui::Rect& rect, std::string text, int fontSize, glm::vec4 color);

} // namespace frontend
