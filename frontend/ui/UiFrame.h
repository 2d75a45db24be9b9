#pragma once
// The UI to draw in one frame, as plain data: one layer per root canvas, bottom first. A
// layer's elements are in canvas units (x right, y up), in drawing order; `canvasToWorld`
// places them (for screen canvases, in screen pixels with y up; for world canvases, in the
// world).

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace frontend {

struct UiVertex {
    glm::vec2 position{0.0f}; // canvas units
    glm::vec2 uv{0.0f};       // 0..1 across the element, v up
};

struct UiImage {
    std::vector<UiVertex> triangles; // the filled part, three vertices per triangle
    std::string sprite;              // empty: plain colour
    bool preserveAspect = false;
    engine::ui::Rect rect;
};

struct UiLabel {
    std::string text;
    int fontSize = 14;
    bool bold = false;
    engine::ui::TextAnchor alignment = engine::ui::TextAnchor::UpperLeft;
    engine::ui::Rect rect;
};

struct UiElement {
    glm::vec4 color{1.0f};
    bool isText = false;
    UiImage image; // when !isText
    UiLabel label; // when isText
};

struct UiLayer {
    bool worldSpace = false;
    glm::mat4 canvasToWorld{1.0f}; // canvas units to screen pixels (y up) or world units
    // World canvases: the same placement mirrored left to right, for a viewer on the canvas's
    // back (+Z) side, so texts and pictures read the right way round from either side.
    glm::mat4 mirroredCanvasToWorld{1.0f};
    float pixelsPerUnit = 1.0f; // screen canvases: the canvas scale factor
    std::vector<UiElement> elements;
};

struct UiFrame {
    std::vector<UiLayer> screenLayers; // bottom first
    std::vector<UiLayer> worldLayers;
};

} // namespace frontend
