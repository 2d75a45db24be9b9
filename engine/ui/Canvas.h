#pragma once
// The root of a UI hierarchy. A screen-space canvas covers the screen and scales its layout
// from a reference resolution; a world-space canvas is a flat panel placed by its transform
// (station fill bars), laid out by its own RectTransform.
//
// Canvas space: origin at the canvas's lower-left corner, x right, y up, in canvas units
// (pixels of the reference resolution).

#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;                     // higher draws on top and is hit first
    glm::vec2 referenceResolution{1280, 720}; // the screen size the layout was made for
    float matchWidthOrHeight = 0.5f;          // 0: scale with the width, 1: with the height
    // A modal prompt the player answers before going on: while it is active, the back key and
    // the digit keys reach no canvas below it.
    bool modal = false;

    // Screen pixels per canvas unit (1 for world-space canvases).
    [[nodiscard]] float ScaleFactor() const;
    // The canvas's extent in canvas units (screen-space canvases).
    [[nodiscard]] glm::vec2 Size() const;
    // A screen point (pixels, origin top-left, y down, as the window reports it) in canvas space.
    [[nodiscard]] glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

    // The outermost canvas at or above `object`, if any.
    [[nodiscard]] static Canvas* RootOf(const GameObject& object);
    [[nodiscard]] bool IsRoot() const;
};

} // namespace engine::ui
