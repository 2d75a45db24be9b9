#pragma once
// Anti-aliased shapes painted over a picture, for the procedural textures. Coordinates are
// pixels, x right, y down.

#include "frontend/image/ImageRgba.h"

namespace frontend {

class Painter {
public:
    explicit Painter(ImageRgba& target) : image(target) {}

    void Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 color);
    void Rect(glm::vec2 min, glm::vec2 max, glm::vec4 color);
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
    // A ring of `thickness` just inside the rounded rect's edge.
    void RoundedFrame(glm::vec2 min, glm::vec2 max, float radius, float thickness, glm::vec4 color);
    // A band of `thickness` along the circle, between two angles (radians, 0 = +x, clockwise
    // on screen since y points down).
    void Arc(glm::vec2 centre, float radius, float thickness, float fromAngle, float toAngle,
             glm::vec4 color);
    void Line(glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 color);
    // A five-pointed star of outer radius `radius`.
    void Star(glm::vec2 centre, float radius, glm::vec4 color);
    // A filled triangle.
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color);

private:
    // Paints where `distance` (negative inside, in pixels) says, inside the box.
    template <class Distance> void Shape(glm::vec2 min, glm::vec2 max, glm::vec4 color, Distance distance);

    ImageRgba& image;
};

} // namespace frontend
