#include "frontend/image/ProceduralTextures.h"

#include "frontend/image/FaceSheet.h"
#include "frontend/image/Painter.h"
#include "frontend/image/UiSprites.h"
#include "frontend/style/NameHash.h"
#include "frontend/style/ThemeLooks.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

namespace frontend {
namespace {

constexpr int faceCell = 128;

glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

void PaintEyes(Painter& paint, glm::vec2 origin, int style) {
    const glm::vec4 ink = Rgb(0.12f, 0.08f, 0.08f);
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec2 eye = origin + glm::vec2(64 + side * 24, 56);
        switch (style) {
        case 0: // round, with a highlight
            paint.Ellipse(eye, {11, 13}, Rgb(1, 1, 1));
            paint.Ellipse(eye + glm::vec2(0, 2), {7, 8}, ink);
            paint.Ellipse(eye + glm::vec2(-2, -1), {2.5f, 2.5f}, Rgb(1, 1, 1));
            break;
        case 1: // happy, closed
            paint.Arc(eye + glm::vec2(0, 6), 10, 4, glm::pi<float>() * 1.1f, glm::pi<float>() * 1.9f, ink);
            break;
        case 2: // with lashes
            paint.Ellipse(eye, {10, 12}, Rgb(1, 1, 1));
            paint.Ellipse(eye + glm::vec2(0, 2), {6, 7}, Rgb(0.25f, 0.45f, 0.7f));
            paint.Ellipse(eye + glm::vec2(0, 2), {3, 3.5f}, ink);
            paint.Line(eye + glm::vec2(side * 8, -10), eye + glm::vec2(side * 14, -16), 3, ink);
            break;
        default: // dots
            paint.Ellipse(eye, {6, 7}, ink);
            break;
        }
        // Brows, slightly different per style.
        paint.Line(eye + glm::vec2(-9, -20 + style), eye + glm::vec2(9, -22 - (style % 2) * 2), 3.5f, ink);
    }
}

void PaintMouth(Painter& paint, glm::vec2 origin, int style) {
    const glm::vec2 mouth = origin + glm::vec2(64, 92);
    const glm::vec4 lips = Rgb(0.72f, 0.22f, 0.28f);
    switch (style) {
    case 0: // smile
        paint.Arc(mouth + glm::vec2(0, -12), 16, 4.5f, glm::pi<float>() * 0.15f, glm::pi<float>() * 0.85f,
                  lips);
        break;
    case 1: // open laugh
        paint.Ellipse(mouth, {15, 10}, Rgb(0.45f, 0.08f, 0.12f));
        paint.Rect(mouth - glm::vec2(15, 11), mouth + glm::vec2(15, -4), {0, 0, 0, 0});
        paint.Rect(mouth - glm::vec2(10, 4), mouth + glm::vec2(10, -1), Rgb(1, 1, 1));
        break;
    case 2: // small "o"
        paint.Ellipse(mouth, {6, 7}, lips);
        paint.Ellipse(mouth, {3, 4}, Rgb(0.35f, 0.06f, 0.1f));
        break;
    default: // smirk
        paint.Line(mouth + glm::vec2(-12, 2), mouth + glm::vec2(12, -4), 4.5f, lips);
        break;
    }
}

void PaintFace(ImageRgba& sheet, int face) {
    // Row 0 of the grid is the bottom row of the texture (rows of the picture run top down).
    const int column = face % FaceSheet::columns;
    const int rowFromBottom = face / FaceSheet::columns;
    const glm::vec2 origin(column * faceCell, (FaceSheet::rows - 1 - rowFromBottom) * faceCell);
    Painter paint(sheet);
    PaintEyes(paint, origin, face % 4);
    PaintMouth(paint, origin, (face / 4 + face) % 4);
    if (face % 3 == 0) {
        for (const float side : {-1.0f, 1.0f}) {
            paint.Ellipse(origin + glm::vec2(64 + side * 36, 80), {9, 6}, {0.95f, 0.45f, 0.5f, 0.45f});
        }
    }
    if (face % 5 == 2) { // freckles
        for (int i = 0; i < 3; ++i) {
            for (const float side : {-1.0f, 1.0f}) {
                paint.Ellipse(origin + glm::vec2(64 + side * (30 + i * 6), 74 + (i % 2) * 4), {1.6f, 1.6f},
                              {0.5f, 0.3f, 0.2f, 0.7f});
            }
        }
    }
}

struct FlagBands {
    std::string_view code;
    bool vertical;
    std::array<glm::vec3, 3> colors;
};

constexpr std::array<FlagBands, 10> bandFlags{{
    {"fr", true, {{{0.0f, 0.14f, 0.58f}, {1, 1, 1}, {0.93f, 0.16f, 0.22f}}}},
    {"it", true, {{{0.0f, 0.57f, 0.27f}, {1, 1, 1}, {0.81f, 0.17f, 0.22f}}}},
    {"ng", true, {{{0.0f, 0.53f, 0.32f}, {1, 1, 1}, {0.0f, 0.53f, 0.32f}}}},
    {"ie", true, {{{0.09f, 0.6f, 0.38f}, {1, 1, 1}, {1.0f, 0.53f, 0.24f}}}},
    {"be", true, {{{0.1f, 0.1f, 0.1f}, {0.99f, 0.85f, 0.15f}, {0.94f, 0.2f, 0.25f}}}},
    {"de", false, {{{0.1f, 0.1f, 0.1f}, {0.87f, 0.0f, 0.0f}, {1.0f, 0.81f, 0.0f}}}},
    {"es", false, {{{0.78f, 0.04f, 0.12f}, {1.0f, 0.77f, 0.0f}, {0.78f, 0.04f, 0.12f}}}},
    {"ru", false, {{{1, 1, 1}, {0.0f, 0.22f, 0.65f}, {0.84f, 0.17f, 0.12f}}}},
    {"nl", false, {{{0.68f, 0.11f, 0.16f}, {1, 1, 1}, {0.13f, 0.27f, 0.55f}}}},
    {"in", false, {{{1.0f, 0.6f, 0.2f}, {1, 1, 1}, {0.07f, 0.53f, 0.03f}}}},
}};

void PaintBands(ImageRgba& image, bool vertical, const std::array<glm::vec3, 3>& colors) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int band = vertical ? x * 3 / image.width : y * 3 / image.height;
            image.Set(x, y, glm::vec4(colors[static_cast<std::size_t>(band)], 1.0f));
        }
    }
}

} // namespace

ImageRgba ProceduralTextures::Make(std::string_view id) {
    if (id == FaceSheet::textureId) {
        return FaceSheet();
    }
    if (id == "carpet_arrows") {
        return CarpetArrows();
    }
    if (id == "white") {
        ImageRgba white(4, 4);
        white.Fill({1, 1, 1, 1});
        return white;
    }
    if (id.starts_with("flags/")) {
        return Flag(id.substr(6));
    }
    if (id.starts_with("ui/")) {
        return UiSprites::Make(id.substr(3));
    }
    if (id == "stations/pad") {
        return UiSprites::Make("pad");
    }
    if (id.starts_with("themes/")) {
        return ThemeCard(id.substr(7));
    }
    return Checker(id);
}

ImageRgba ProceduralTextures::FaceSheet() {
    ImageRgba sheet(faceCell * FaceSheet::columns, faceCell * FaceSheet::rows);
    for (int face = 0; face < FaceSheet::faceCount; ++face) {
        PaintFace(sheet, face);
    }
    return sheet;
}

ImageRgba ProceduralTextures::CarpetArrows() {
    ImageRgba image(64, 64);
    Painter paint(image);
    const glm::vec4 gold{1.0f, 0.85f, 0.35f, 0.9f};
    // A chevron pointing up the picture, which is +v on the surface.
    paint.Line({12, 44}, {32, 22}, 8, gold);
    paint.Line({52, 44}, {32, 22}, 8, gold);
    return image;
}

ImageRgba ProceduralTextures::Flag(std::string_view code) {
    ImageRgba image(96, 64);
    for (const FlagBands& flag : bandFlags) {
        if (flag.code == code) {
            PaintBands(image, flag.vertical, flag.colors);
            return image;
        }
    }
    Painter paint(image);
    if (code == "jp") {
        image.Fill({1, 1, 1, 1});
        paint.Ellipse({48, 32}, {19, 19}, Rgb(0.74f, 0.0f, 0.18f));
        return image;
    }
    if (code == "br") {
        image.Fill(Rgb(0.0f, 0.61f, 0.23f));
        paint.Triangle({48, 6}, {88, 32}, {8, 32}, Rgb(1.0f, 0.87f, 0.0f));
        paint.Triangle({48, 58}, {88, 32}, {8, 32}, Rgb(1.0f, 0.87f, 0.0f));
        paint.Ellipse({48, 32}, {15, 15}, Rgb(0.0f, 0.15f, 0.46f));
        return image;
    }
    // Any other code: three bands in colours drawn from the code, so each code has its own.
    const std::uint32_t hash = NameHash(code);
    std::array<glm::vec3, 3> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i] = ThemeLooks::HueColor(static_cast<float>((hash >> (i * 8)) & 0xff) / 255.0f, 0.75f, 0.85f);
    }
    PaintBands(image, (hash & 1u) != 0, colors);
    return image;
}

ImageRgba ProceduralTextures::ThemeCard(std::string_view theme) {
    const ThemeLook look = ThemeLooks::For(theme);
    ImageRgba image(128, 128);
    image.Fill(glm::vec4(look.palette.secondary, 1.0f));
    Painter paint(image);
    const std::uint32_t hash = NameHash(theme);
    // A pattern of the theme's accent colour, then a big disc of its main colour.
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>((hash >> (i * 4)) % 128u);
        paint.Ellipse({x, 20.0f * i + 8.0f}, {10, 10}, glm::vec4(look.palette.accent, 0.6f));
    }
    paint.Ellipse({64, 64}, {40, 40}, glm::vec4(look.palette.primary, 1.0f));
    paint.Ellipse({64, 54}, {14, 14}, glm::vec4(look.palette.accent, 1.0f));
    paint.Rect({40, 74}, {88, 96}, glm::vec4(look.palette.accent, 1.0f));
    for (const auto& [min, max] : {std::pair{glm::vec2(0, 0), glm::vec2(128, 6)},
                                   {glm::vec2(0, 122), glm::vec2(128, 128)},
                                   {glm::vec2(0, 0), glm::vec2(6, 128)},
                                   {glm::vec2(122, 0), glm::vec2(128, 128)}}) {
        paint.Rect(min, max, Rgb(1, 1, 1));
    }
    return image;
}

ImageRgba ProceduralTextures::Checker(std::string_view seed) {
    const glm::vec3 color =
        ThemeLooks::HueColor(static_cast<float>(NameHash(seed) % 1000u) / 1000.0f, 0.6f, 0.9f);
    ImageRgba image(32, 32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            image.Set(x, y, glm::vec4(dark ? color * 0.6f : color, 1.0f));
        }
    }
    return image;
}

} // namespace frontend
