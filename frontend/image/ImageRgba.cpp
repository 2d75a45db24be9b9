/*
 * Reads, writes and blends pixels of an 8-bit picture through 0..1 float colours. Blend goes
 * through At and Set, so its result is rounded to bytes at each call.
 */
#include "frontend/image/ImageRgba.h"

#include <algorithm>

namespace frontend {
namespace {

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

// Does no bounds check, unlike Set and Blend; the caller keeps x and y inside.
glm::vec4 ImageRgba::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return glm::vec4(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]) / 255.0f;
}

void ImageRgba::Set(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    pixels[i] = ToByte(color.r);
    pixels[i + 1] = ToByte(color.g);
    pixels[i + 2] = ToByte(color.b);
    pixels[i + 3] = ToByte(color.a);
}

void ImageRgba::Blend(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const glm::vec4 below = At(x, y);
    // Alpha is not premultiplied, so the weighted colours are divided by the combined alpha. Half
    // over half gives 0.5 + 0.5 * 0.5 = 0.75; a zero alpha skips the division.
    const float alpha = color.a + below.a * (1.0f - color.a);
    const glm::vec3 rgb =
        alpha > 0.0f ? (glm::vec3(color) * color.a + glm::vec3(below) * below.a * (1.0f - color.a)) / alpha
                     : glm::vec3(0.0f);
    Set(x, y, glm::vec4(rgb, alpha));
}

void ImageRgba::Fill(glm::vec4 color) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Set(x, y, color);
        }
    }
}

} // namespace frontend
