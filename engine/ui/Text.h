#pragma once
// A UI label. The front end's text renderer lays it out inside the element's rect.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14; // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
};

} // namespace engine::ui
