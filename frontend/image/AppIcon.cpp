#include "frontend/image/AppIcon.h"

#include "frontend/image/Painter.h"

namespace frontend {
namespace {

constexpr glm::vec4 rose{0.93f, 0.36f, 0.55f, 1};
constexpr glm::vec4 deepRose{0.62f, 0.16f, 0.38f, 1};
constexpr glm::vec4 spotlight{1, 0.85f, 0.92f, 0.55f};
constexpr glm::vec4 dress{0.36f, 0.2f, 0.72f, 1};
constexpr glm::vec4 dressLight{0.55f, 0.42f, 0.9f, 1};
constexpr glm::vec4 gold{1, 0.8f, 0.2f, 1};
constexpr glm::vec4 white{1, 1, 1, 1};

} // namespace

// Drawn on a 256-unit grid and scaled, so every size shows the same picture.
ImageRgba AppIcon::Paint(int size) {
    ImageRgba image(size, size);
    Painter paint(image);
    const float u = static_cast<float>(size) / 256.0f;
    const auto at = [u](float x, float y) { return glm::vec2(x, y) * u; };
    paint.RoundedRect(at(8, 12), at(248, 252), 48 * u, deepRose);
    paint.RoundedRect(at(8, 4), at(248, 244), 48 * u, rose);
    paint.Ellipse(at(128, 110), at(92, 92), spotlight);
    // The dress: bodice, waist band and a flared skirt, with the hanger's hook above.
    paint.Arc(at(128, 40), 14 * u, 6 * u, 3.3f, 6.9f, white);
    paint.Line(at(128, 54), at(128, 66), 6 * u, white);
    paint.Triangle(at(96, 70), at(160, 70), at(128, 60), white);
    paint.RoundedRect(at(104, 68), at(152, 126), 14 * u, dress);
    // One triangle for the skirt (no seam); its tip hides under the bodice and the waist band.
    paint.Triangle(at(128, 70), at(54, 214), at(202, 214), dress);
    paint.Triangle(at(128, 126), at(92, 210), at(116, 210), dressLight);
    paint.Rect(at(102, 118), at(154, 130), gold);
    paint.Star(at(192, 66), 26 * u, gold);
    return image;
}

} // namespace frontend
