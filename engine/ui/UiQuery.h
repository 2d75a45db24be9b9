#pragma once
// Hit tests for the front end: what UI element is under a screen point. Screen-space canvases
// are searched topmost first (higher sorting order, then the later canvas); within a canvas
// the element drawn last (later in depth-first order) wins. The first raycast-target graphic
// whose displayed rect holds the point takes the hit, so an overlay blocks the buttons below.
// World-space canvases are not hit-tested here.
//
// Screen points are pixels with the origin at the top-left and y down, as the window reports.

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ui {

class Button;
class Canvas;
class Graphic;
class ScrollSnap;

class UiQuery {
public:
    [[nodiscard]] static Graphic* GraphicAt(Engine& engine, glm::vec2 screenPoint);
    // The button that takes a press at the point: the nearest active, enabled button at or above
    // the hit graphic (possibly not interactable: it still swallows the press). Press it with
    // Click().
    [[nodiscard]] static Button* ButtonAt(Engine& engine, glm::vec2 screenPoint);
    [[nodiscard]] static Button* ButtonAt(glm::vec2 screenPoint);
    // The scroll view a drag starting at the point moves.
    [[nodiscard]] static ScrollSnap* ScrollSnapAt(Engine& engine, glm::vec2 screenPoint);

    // Active root screen-space canvases, topmost first.
    [[nodiscard]] static std::vector<Canvas*> ScreenCanvases(Engine& engine);
};

} // namespace engine::ui
