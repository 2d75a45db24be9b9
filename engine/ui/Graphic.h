#pragma once
// Base of the UI elements that draw something (images, texts). A graphic that is a raycast
// target catches pointer hits on its rect, for the button under it or to block what lies below.

#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f}; // tint; alpha is opacity
    bool raycastTarget = true;

    // The layout of this element; nullptr when its object has none (then it cannot be hit).
    [[nodiscard]] RectTransform* rectTransform() const;
};

} // namespace engine::ui
