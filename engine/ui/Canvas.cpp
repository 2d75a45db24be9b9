/*
 * Ties screen pixels to canvas units: ScaleFactor gives the ratio, and Size and ScreenToCanvas
 * divide by it.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/ui/Screen.h"

#include <cmath>

namespace engine::ui {

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const glm::vec2 screen = GetEngine().Module<Screen>().Size();
    // The log2 of a zero size is minus infinity, which would leave no usable scale to divide by.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space keeps the scale symmetric: twice the width and half the height
    // at a match of 0.5 gives a scale of 1.
    const float widthLog = std::log2(screen.x / referenceResolution.x);
    const float heightLog = std::log2(screen.y / referenceResolution.y);
    // With a 1280x720 reference, a 2560x720 screen gives logs 1 and 0; a match of 0.5 blends them
    // to 0.5, a scale of about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * matchWidthOrHeight);
}

glm::vec2 Canvas::Size() const {
    return GetEngine().Module<Screen>().Size() / ScaleFactor();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    const float screenHeight = static_cast<float>(GetEngine().Module<Screen>().height);
    return glm::vec2(screenPoint.x, screenHeight - screenPoint.y) / ScaleFactor();
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform; t; t = t->parent()) {
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) {
            // The walk goes on after a find, so the last canvas met, the outermost, wins.
            root = canvas;
        }
    }
    return root;
}

bool Canvas::IsRoot() const {
    return RootOf(gameObject()) == this;
}

} // namespace engine::ui
