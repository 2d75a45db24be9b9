#pragma once
// A pressable UI element. Click() is the one path that presses it, so a button that is not
// interactable, or whose object is inactive, never runs its listeners. The window's pointer and
// the bot press through QueueClick: the press is queued with the other input and runs at the
// next frame's input point.

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class Button : public Component {
public:
    bool interactable = true;
    // A back or close control, set by the builder that makes it: the back key (Escape) presses
    // the topmost interactable one.
    bool isBack = false;
    // A digit key 1..9 that presses it in the window while it is the topmost button with that
    // digit (a prompt's stars); 0: none.
    int digitKey = 0;
    // Listeners run in subscription order; one may unsubscribe itself or others meanwhile.
    Event<> onClick;

    // Presses the button; returns whether the listeners ran.
    bool Click();
    // Interactable, enabled, on an active object, not being destroyed.
    [[nodiscard]] bool IsInteractable() const;
};

// Queues a press of `button` for the next frame's input point; returns whether it could be
// pressed now (the press itself checks again when it runs).
bool QueueClick(Engine& engine, Button& button);

} // namespace engine::ui
