#pragma once
// Buttons without a pointer: the keyboard's Tab / Shift+Tab and a game controller's D-pad move a
// focus over the interactable buttons of the topmost screen canvas that has any (so an open popup
// takes the focus), in the order they were built; Enter, Space or the controller's A button
// presses the focused one (the first press with nothing focused only focuses the first button).
// The focused button's picture is drawn brighter; its own colour comes back when the focus
// moves on, unless the game changed it meanwhile.

#include "engine/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Engine;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace frontend {

class ButtonFocus {
public:
    explicit ButtonFocus(engine::Engine& engine) : engine(engine) {}

    // Moves the focus `step` buttons on (negative: back), wrapping around.
    void Move(int step);
    // Presses the focused button, or focuses the first one; returns whether a press was queued.
    bool Press();
    [[nodiscard]] engine::ui::Button* Focused() const;
    // Once a frame: a focused button that went away (its popup closed) loses the focus and its
    // brighter picture.
    void Refresh();

private:
    [[nodiscard]] std::vector<engine::ui::Button*> Candidates() const;
    void FocusOn(engine::ui::Button* button);
    void Unhighlight();

    engine::Engine& engine;
    engine::Handle<engine::ui::Button> focused;
    engine::Handle<engine::ui::Image> highlighted;
    glm::vec4 ownColour{1.0f};
    glm::vec4 shownColour{1.0f};
};

} // namespace frontend
