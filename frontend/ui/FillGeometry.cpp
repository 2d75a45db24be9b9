/*
 * Builds the triangle list for the filled part of an image. Triangles settles the empty and full
 * cases first, then cuts a straight strip or hands over to a fan around the centre. Each vertex
 * takes its texture coordinates from its place in the whole rect, whatever part is filled.
 */
#include "frontend/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

using engine::ui::FillMethod;
using engine::ui::Rect;

// Spread over the sweep, not the full circle: a quarter fill has finer steps than a nearly full
// one.
constexpr int radialSteps = 48;

// The lower bound on the size avoids a division by zero for a rect with no width or height.
UiVertex At(const Rect& rect, glm::vec2 point) {
    const glm::vec2 size = glm::max(rect.size(), glm::vec2(1e-6f));
    return {point, (point - rect.min) / size};
}

// `whole` sets the texture coordinates, `min` and `max` the piece drawn. The two triangles share
// the diagonal from a to c.
void AddRect(std::vector<UiVertex>& out, const Rect& whole, glm::vec2 min, glm::vec2 max) {
    const UiVertex a = At(whole, min);
    const UiVertex b = At(whole, {max.x, min.y});
    const UiVertex c = At(whole, max);
    const UiVertex d = At(whole, {min.x, max.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from the centre at `angle` leaves the rect.
glm::vec2 OnBoundary(const Rect& rect, float angle) {
    const glm::vec2 half = rect.size() * 0.5f;
    const glm::vec2 dir{std::cos(angle), std::sin(angle)};
    // The nearer side wins. For a 200×100 rect at 45° the sides are 141.4 and 70.7 away, so the
    // ray ends at (50, 50) from the centre. A direction almost along one axis gets a huge distance
    // for the other, not a division by zero.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return rect.center() + dir * std::min(tx, ty);
}

// Origins 0 to 3 start at the bottom, right, top and left, others are clamped. `amount` must lie
// strictly between 0 and 1, as Triangles ensures: zero would make the division by the sweep below
// fail.
void AddRadial(std::vector<UiVertex>& out, const Rect& rect, int origin, bool clockwise, float amount) {
    const float startAngles[4] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
    const float start = startAngles[std::clamp(origin, 0, 3)];
    const float sweep = glm::two_pi<float>() * amount * (clockwise ? -1.0f : 1.0f);
    // Steps along the sweep, plus the corners inside it, so the edge follows the rect exactly.
    std::vector<float> fractions;
    for (int i = 0; i <= radialSteps; ++i) {
        fractions.push_back(static_cast<float>(i) / radialSteps);
    }
    const glm::vec2 half = rect.size() * 0.5f;
    for (const glm::vec2 corner :
         {glm::vec2(half.x, half.y), {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}}) {
        float delta = std::atan2(corner.y, corner.x) - start;
        if (clockwise) {
            delta = -delta;
        }
        // fmod keeps the sign, so two turns are added first to get an angle from 0 up to one turn.
        // Half a clockwise fill of a square from the top reaches the top right corner at 45° of
        // 180°, fraction 0.25; the top left one comes at 315°, fraction 1.75, and is left out.
        delta = std::fmod(delta + 2 * glm::two_pi<float>(), glm::two_pi<float>());
        const float fraction = delta / std::abs(sweep);
        if (fraction > 0.0f && fraction < 1.0f) {
            fractions.push_back(fraction);
        }
    }
    // The corners were appended last, and the fan joins neighbours in this list.
    std::ranges::sort(fractions);
    const UiVertex centre = At(rect, rect.center());
    for (std::size_t i = 0; i + 1 < fractions.size(); ++i) {
        const UiVertex a = At(rect, OnBoundary(rect, start + sweep * fractions[i]));
        const UiVertex b = At(rect, OnBoundary(rect, start + sweep * fractions[i + 1]));
        // The triangles wind with the sweep, so a clockwise fill is wound the opposite way to
        // AddRect's.
        out.insert(out.end(), {centre, a, b});
    }
}

} // namespace

std::vector<UiVertex> FillGeometry::Triangles(const Rect& rect, FillMethod method, int origin, bool clockwise,
                                              float amount) {
    std::vector<UiVertex> out;
    // clamp would let NaN through and both checks below would miss it, so it counts as empty.
    const float fill = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None || fill >= 1.0f) {
        AddRect(out, rect, rect.min, rect.max);
        return out;
    }
    if (fill <= 0.0f) {
        return out;
    }
    const glm::vec2 size = rect.size();
    switch (method) {
    case FillMethod::Horizontal:
        // Origin 1 fills from the right, any other from the left: a quarter of a rect from x 0 to
        // 200 covers 150 to 200, with texture x from 0.75 to 1.
        origin == 1 ? AddRect(out, rect, {rect.max.x - size.x * fill, rect.min.y}, rect.max)
                    : AddRect(out, rect, rect.min, {rect.min.x + size.x * fill, rect.max.y});
        break;
    case FillMethod::Vertical:
        origin == 1 ? AddRect(out, rect, {rect.min.x, rect.max.y - size.y * fill}, rect.max)
                    : AddRect(out, rect, rect.min, {rect.max.x, rect.min.y + size.y * fill});
        break;
    case FillMethod::Radial360:
        AddRadial(out, rect, origin, clockwise, fill);
        break;
    case FillMethod::None:
        break;
    }
    return out;
}

float FillGeometry::Area(const std::vector<UiVertex>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 ab = triangles[i + 1].position - triangles[i].position;
        const glm::vec2 ac = triangles[i + 2].position - triangles[i].position;
        // The absolute value makes the winding irrelevant; overlapping triangles would count
        // twice.
        area += std::abs(ab.x * ac.y - ab.y * ac.x) * 0.5f;
    }
    return area;
}

} // namespace frontend
