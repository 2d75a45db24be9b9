#include "engine/ui/Button.h"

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

} // namespace engine::ui
