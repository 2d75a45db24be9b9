/*
 * Clicks buttons directly from mouse events while the application pause is held, remembering in
 * pressed which button the press landed on until the release.
 */
#include "frontend/input/PausedPointer.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiQuery.h"
#include "frontend/ui/AdOverlay.h"
#include "frontend/ui/ReviewDialogOverlay.h"

namespace frontend {

// The ad and the store's review dialog, which hold the pause while they show, take their presses.
bool PausedPointer::CoveringPress(glm::vec2 point) const {
    const glm::vec2 viewport = engine.Module<engine::ui::Screen>().Size();
    return AdOverlay::Press(engine, point, viewport) || ReviewDialogOverlay::Press(engine, point, viewport);
}

bool PausedPointer::Handle(const SDL_Event& event) {
    if (!engine.IsApplicationPauseHeld()) {
        // Forgets a press begun during the pause, so it cannot be completed in a later one.
        pressed.Reset();
        return false;
    }
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) {
            // Other buttons are swallowed too, so they do not reach the game.
            return true;
        }
        const glm::vec2 point = glm::vec2(event.button.x, event.button.y) * pixelScale;
        if (event.type == SDL_MOUSEBUTTONDOWN && CoveringPress(point)) {
            return true;
        }
        engine::ui::Button* under = engine::ui::UiQuery::ButtonAt(engine, point);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // A press on empty space stores null, which the release never matches.
            pressed.Reset(under);
        } else if (under && pressed.Get() == under) {
            // Cleared before the click, so no press is pending while the button's own code runs.
            pressed.Reset();
            under->Click();
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace frontend
