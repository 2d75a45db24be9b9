#pragma once
// A pressable UI element. Click() is the one path that presses it: the window's pointer
// handling, the bot and tests all go through it, so a button that is not interactable, or
// whose object is inactive, never runs its listeners.

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {

class Button : public Component {
public:
    bool interactable = true;
    // Listeners run in subscription order; one may unsubscribe itself or others meanwhile.
    Event<> onClick;

    // Presses the button; returns whether the listeners ran.
    bool Click();
    // Interactable, enabled, on an active object, not being destroyed.
    [[nodiscard]] bool IsInteractable() const;
};

} // namespace engine::ui
