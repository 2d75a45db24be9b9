#pragma once
// The store's in-app review dialog that the review stand-in shows, drawn as the store draws it:
// a white card over the dimmed game with the app's icon and name, "Rate this app", a row of
// five stars and the text buttons "Not now" and "Submit". While it shows it takes every press,
// and the prompt keys: digits 1..5 (or the d-pad's steps) choose stars, the confirm key submits, the back key
// answers "Not now". In screen pixels with y up, like the other screen layers; presses come y down.

#include "frontend/ui/UiFrame.h"

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace frontend {

class ReviewDialogOverlay {
public:
    static void Collect(engine::Engine& engine, glm::vec2 viewport, UiLayer& layer);
    // A press at `point` (y down): a star or a button of the dialog. True while the dialog
    // shows, so nothing else must see the press.
    static bool Press(engine::Engine& engine, glm::vec2 point, glm::vec2 viewport);
    // The back key: "Not now". True when the dialog shows.
    static bool Back(engine::Engine& engine);
    // A key or controller button event: true when the dialog shows (it takes them all).
    static bool Handle(engine::Engine& engine, const SDL_Event& event);
};

} // namespace frontend
