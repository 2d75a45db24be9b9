#include "frontend/input/PausedPointer.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"

namespace frontend {

bool PausedPointer::Handle(const SDL_Event& event) {
    if (!engine.IsApplicationPauseHeld()) {
        pressed.Reset();
        return false;
    }
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) {
            return true;
        }
        const glm::vec2 point = glm::vec2(event.button.x, event.button.y) * pixelScale;
        engine::ui::Button* under = engine::ui::UiQuery::ButtonAt(engine, point);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            pressed.Reset(under);
        } else if (under && pressed.Get() == under) {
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
