#pragma once
// The consent SDK's form as the window draws it, over everything: a card listing the ten
// purposes by name, each with its tick box, and the answers "Accept all", "Reject all" and
// "Confirm choices". A person answers with the mouse or a finger (a press on a row flips its
// tick, a press on an answer closes the form), with the arrow keys or W/S and Space/Enter, or
// with a game controller's d-pad and A. While the form is open nothing else gets the presses.
// In screen pixels with y up, like the other screen layers; presses come y down.

#include "engine/ui/Rect.h"
#include "frontend/ui/UiFrame.h"

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace frontend {

class ConsentOverlay {
public:
    static void Collect(engine::Engine& engine, glm::vec2 viewport, UiLayer& layer);
    // The form is open and covers the game.
    [[nodiscard]] static bool Covers(engine::Engine& engine);
    // A press at `point` (y down): true when the form is open and took it.
    static bool Press(engine::Engine& engine, glm::vec2 point, glm::vec2 viewport);
    // A key or controller button event: true when the form is open and took it.
    static bool Handle(engine::Engine& engine, const SDL_Event& event);
    // Where an item of the form (ConsentForm's numbering) is drawn, y up.
    [[nodiscard]] static engine::ui::Rect ItemRect(int item, glm::vec2 viewport);
};

} // namespace frontend
