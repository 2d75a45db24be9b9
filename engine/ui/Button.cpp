/*
 * Checks the button's state on every press, both for a direct Click and again when a queued one
 * runs.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/input/Input.h"

namespace engine::ui {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !IsBeingDestroyed();
}

bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

bool QueueClick(Engine& engine, Button& button) {
    // A handle is captured, not the reference, because the button may be destroyed while the press
    // waits.
    engine.Module<input::Input>().QueueAction([target = Handle<Button>(&button)] {
        if (Button* live = target.Get()) {
            live->Click();
        }
    });
    return button.IsInteractable();
}

} // namespace engine::ui
