#pragma once
// An 8-bit RGBA picture, rows top to bottom: procedural textures, rendered text, screenshots.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

struct ImageRgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4

    ImageRgba() = default;
    ImageRgba(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    [[nodiscard]] glm::vec4 At(int x, int y) const;
    void Set(int x, int y, glm::vec4 color);
    // Blends `color` over the pixel by its alpha.
    void Blend(int x, int y, glm::vec4 color);
    void Fill(glm::vec4 color);
};

} // namespace frontend
