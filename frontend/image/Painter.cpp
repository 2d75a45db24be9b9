/*
 * Draws shapes as signed distances: each method hands Shape a bounding box and a function that is
 * negative inside the shape, in pixels. Shape turns the distance at a pixel's centre into coverage
 * and blends the colour by it, so later shapes lie over earlier ones.
 */
#include "frontend/image/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {

template <class Distance>
void Painter::Shape(glm::vec2 min, glm::vec2 max, glm::vec4 color, Distance distance) {
    // One pixel of margin keeps the soft edge, and clipping to the picture lets shapes hang over
    // its border.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The edge fades over one pixel: a centre 0.25 inside gives 0.75, one lying 0.5 or
            // more outside gives 0.
            const float coverage = std::clamp(0.5f - distance(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            if (coverage > 0.0f) {
                image.Blend(x, y, {glm::vec3(color), color.a * coverage});
            }
        }
    }
}

void Painter::Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 color) {
    Shape(centre - radii, centre + radii, color, [&](glm::vec2 p) {
        // Exact for circles, an approximation for other ellipses. Both radii must be above zero,
        // as they divide.
        return (glm::length((p - centre) / radii) - 1.0f) * std::min(radii.x, radii.y);
    });
}

void Painter::Rect(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    Shape(min, max, color, [&](glm::vec2 p) {
        const glm::vec2 d = glm::abs(p - centre) - half;
        return std::max(d.x, d.y);
    });
}

namespace {

// Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
// corners. In a 20 x 20 box with radius 5 the centre gives -5 - 5 = -10. The radius should not
// exceed half the shorter side.
float RoundedBoxDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f - glm::vec2(radius);
    const glm::vec2 d = glm::abs(p - centre) - half;
    return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

} // namespace

void Painter::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color) {
    Shape(min, max, color, [&](glm::vec2 p) { return RoundedBoxDistance(p, min, max, radius); });
}

void Painter::RoundedFrame(glm::vec2 min, glm::vec2 max, float radius, float thickness, glm::vec4 color) {
    Shape(min, max, color, [&](glm::vec2 p) {
        const float d = RoundedBoxDistance(p, min, max, radius);
        // Negative only between the edge and `thickness` inside it: with thickness 4, d = -2 gives
        // -2 and d = -6 gives 2.
        return std::max(d, -d - thickness);
    });
}

void Painter::Arc(glm::vec2 centre, float radius, float thickness, float fromAngle, float toAngle,
                  glm::vec4 color) {
    const glm::vec2 reach(radius + thickness);
    Shape(centre - reach, centre + reach, color, [&](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        float angle = std::atan2(d.y, d.x);
        // atan2 yields -pi..pi, so angles below the start are moved up one turn. For an arc from
        // 3.3 to 6.9, straight up is -1.57 and becomes 4.71, which is inside.
        if (angle < fromAngle) {
            angle += glm::two_pi<float>();
        }
        if (angle > toAngle) {
            return 1e9f;
        }
        return std::abs(glm::length(d) - radius) - thickness * 0.5f;
    });
}

void Painter::Line(glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 color) {
    const glm::vec2 reach(thickness);
    Shape(glm::min(from, to) - reach, glm::max(from, to) + reach, color, [&](glm::vec2 p) {
        const glm::vec2 along = to - from;
        const float t =
            std::clamp(glm::dot(p - from, along) / std::max(glm::dot(along, along), 1e-6f), 0.0f, 1.0f);
        return glm::length(p - (from + t * along)) - thickness * 0.5f;
    });
}

void Painter::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
    const auto edge = [](glm::vec2 p, glm::vec2 e0, glm::vec2 e1) {
        const glm::vec2 d = e1 - e0;
        const glm::vec2 n = glm::normalize(glm::vec2(d.y, -d.x));
        return glm::dot(p - e0, n);
    };
    const float winding = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // The edge normals point outward for one winding only, so the other order is swapped. Corners
    // must differ, or normalize has no direction.
    if (winding < 0.0f) {
        std::swap(b, c);
    }
    Shape(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), color, [&](glm::vec2 p) {
        return std::max({edge(p, a, b), edge(p, b, c), edge(p, c, a)});
    });
}

void Painter::Star(glm::vec2 centre, float radius, glm::vec4 color) {
    // Even k are tips and odd k the notches between them, starting straight up because y points
    // down. The k - 1 = -1 of the first tip is the same angle as 9.
    const auto at = [&](int k, float r) {
        const float angle = -glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(k) / 10.0f;
        return centre + r * glm::vec2(std::cos(angle), std::sin(angle));
    };
    for (int k = 0; k < 10; k += 2) {
        Triangle(centre, at(k, radius), at(k + 1, radius * 0.45f), color);
        Triangle(centre, at(k, radius), at(k - 1, radius * 0.45f), color);
    }
}

} // namespace frontend
