/*
 * Paints textures in code from a string id. Make picks a painter by exact id or prefix, and an id
 * it doesn't know gets a checkerboard coloured from its hash, so a caller always receives a
 * picture. Faces and theme cards are layered with Painter in fixed pixel coordinates, where the
 * order of calls decides what covers what. Hashes of the id stand in for random numbers, which
 * makes the same id give the same picture.
 */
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

// Pixels per side of a face cell. The offsets in the face painters are written for this size and
// do not scale with it.
constexpr int faceCell = 128;

glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// Both eyes share one loop: side is -1 or 1, placing them at x 40 and 88 of the cell. Multiplying
// an x offset by side mirrors it.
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
            // With y pointing down, 1.1 pi to 1.9 pi is the upper part of the circle, so the
            // closed eye arches upward.
            paint.Arc(eye + glm::vec2(0, 6), 10, 4, glm::pi<float>() * 1.1f, glm::pi<float>() * 1.9f, ink);
            break;
        case 2: // with lashes
            paint.Ellipse(eye, {10, 12}, Rgb(1, 1, 1));
            paint.Ellipse(eye + glm::vec2(0, 2), {6, 7}, Rgb(0.25f, 0.45f, 0.7f));
            paint.Ellipse(eye + glm::vec2(0, 2), {3, 3.5f}, ink);
            // The lash runs up and outward on both eyes, because side flips its x offsets.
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
        // The lower part of a circle of radius 16 whose centre is raised by 12, so the smile's
        // lowest point is 4 below the mouth's centre.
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
    // Face 5 is in column 1, row 1 from the bottom, so its cell starts at x 128 and y (4 - 1 - 1)
    // * 128 = 256.
    const glm::vec2 origin(column * faceCell, (FaceSheet::rows - 1 - rowFromBottom) * faceCell);
    Painter paint(sheet);
    PaintEyes(paint, origin, face % 4);
    // Adding the row shifts the mouth against the eyes, so the 16 faces are 16 different pairs.
    // Face 1 has eyes 1 and mouth 1; face 5 has eyes 1 again but mouth (1 + 5) % 4 = 2.
    PaintMouth(paint, origin, (face / 4 + face) % 4);
    // Blushing cheeks, half transparent, on faces 0, 3, 6, 9, 12 and 15.
    if (face % 3 == 0) {
        for (const float side : {-1.0f, 1.0f}) {
            paint.Ellipse(origin + glm::vec2(64 + side * 36, 80), {9, 6}, {0.95f, 0.45f, 0.5f, 0.45f});
        }
    }
    // Faces 2, 7 and 12, the last of which blushes as well. Three dots per cheek step outward by 6
    // pixels, the middle one 4 lower.
    if (face % 5 == 2) { // freckles
        for (int i = 0; i < 3; ++i) {
            for (const float side : {-1.0f, 1.0f}) {
                paint.Ellipse(origin + glm::vec2(64 + side * (30 + i * 6), 74 + (i % 2) * 4), {1.6f, 1.6f},
                              {0.5f, 0.3f, 0.2f, 0.7f});
            }
        }
    }
}

// A flag of three equal stripes. `vertical` means the stripes stand side by side, with colours
// from left to right; otherwise they run from top to bottom.
struct FlagBands {
    std::string_view code;
    bool vertical;
    std::array<glm::vec3, 3> colors;
};

// Flag searches this table first, so a code listed here never reaches the special cases or the
// hashed colours.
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
            // Integer division gives band 0, 1 or 2 and never 3, as x stays below the width. At
            // width 96 the bands change at x 32 and 64; a height of 64 does not divide evenly and
            // gives 22, 21 and 21 rows.
            const int band = vertical ? x * 3 / image.width : y * 3 / image.height;
            image.Set(x, y, glm::vec4(colors[static_cast<std::size_t>(band)], 1.0f));
        }
    }
}

// The figure on a theme card, standing in the upper three quarters (the card's foot carries the
// theme's name): legs, feet, body, head and the theme's headwear, in the theme's palette.
void PaintThemeBottoms(Painter& paint, const ThemeLook& look) {
    // Darkened because the card's background is the same secondary colour; at full strength the
    // clothes would vanish into it.
    const glm::vec4 cloth(look.palette.secondary * 0.55f, 1.0f);
    const glm::vec4 skin = Rgb(0.93f, 0.75f, 0.62f);
    switch (look.bottoms) {
    case BottomsStyle::Shorts:
        paint.Rect({53, 62}, {63, 74}, cloth);
        paint.Rect({65, 62}, {75, 74}, cloth);
        paint.Rect({55, 74}, {61, 90}, skin);
        paint.Rect({67, 74}, {73, 90}, skin);
        break;
    case BottomsStyle::Skirt:
        // Legs first, so the skirt's hem at y 80 covers their tops.
        paint.Rect({56, 76}, {61, 90}, skin);
        paint.Rect({67, 76}, {72, 90}, skin);
        paint.Triangle({64, 58}, {82, 80}, {46, 80}, cloth);
        break;
    case BottomsStyle::Gown:
        paint.Triangle({64, 52}, {86, 94}, {42, 94}, cloth);
        break;
    case BottomsStyle::WideTrousers:
        paint.Rect({48, 62}, {63, 90}, cloth);
        paint.Rect({65, 62}, {80, 90}, cloth);
        break;
    // Any other style gets plain trousers, so a new one still has legs until it gets a case.
    default:
        paint.Rect({53, 62}, {63, 90}, cloth);
        paint.Rect({65, 62}, {75, 90}, cloth);
        break;
    }
    // Shoes come after the clothes and so show over a gown's hem, which reaches y 94.
    const glm::vec4 shoe(look.palette.accent * 0.6f, 1.0f);
    paint.Ellipse({57, 92}, {7, 3.5f}, shoe);
    paint.Ellipse({71, 92}, {7, 3.5f}, shoe);
}

// Positions fit the head that PaintThemeFigure paints around (64, 27), whose top is at y 16. It
// must already be there, since hats overlap it.
void PaintThemeHeadwear(Painter& paint, const ThemeLook& look) {
    const glm::vec4 hat(look.palette.accent, 1.0f);
    switch (look.head) {
    case HeadStyle::Crown:
        paint.Rect({52, 14}, {76, 20}, hat);
        paint.Triangle({52, 16}, {58, 16}, {53, 4}, hat);
        paint.Triangle({61, 16}, {67, 16}, {64, 2}, hat);
        paint.Triangle({70, 16}, {76, 16}, {75, 4}, hat);
        break;
    case HeadStyle::TopHat:
    case HeadStyle::Shako:
    case HeadStyle::PillboxHat:
        paint.Rect({48, 17}, {80, 21}, hat);
        // These hats share a brim and differ in height: the pillbox starts at y 10, the others at
        // the card's top. The crown reaches one pixel into the brim, so no gap shows.
        paint.Rect({54, look.head == HeadStyle::PillboxHat ? 10.0f : 0.0f}, {74, 18}, hat);
        break;
    case HeadStyle::GradCap:
        paint.Rect({46, 12}, {82, 16}, hat);
        paint.Rect({56, 14}, {72, 21}, hat);
        break;
    case HeadStyle::WitchHat:
        paint.Ellipse({64, 19}, {20, 4}, hat);
        paint.Triangle({52, 19}, {76, 19}, {70, 0}, hat);
        break;
    case HeadStyle::ConicalHat:
        paint.Triangle({40, 22}, {88, 22}, {64, 6}, hat);
        break;
    case HeadStyle::StrawHat:
    case HeadStyle::CowboyHat:
    case HeadStyle::Fedora:
        paint.Ellipse({64, 19}, {24, 5}, hat);
        paint.RoundedRect({54, 7}, {74, 20}, 5, hat);
        break;
    case HeadStyle::Ears:
        paint.Ellipse({52, 14}, {7, 7}, hat);
        paint.Ellipse({76, 14}, {7, 7}, hat);
        break;
    case HeadStyle::Mohawk:
        paint.Triangle({58, 20}, {70, 20}, {64, 2}, hat);
        break;
    case HeadStyle::Veil:
        // Translucent white from above the head down to y 50, so the face and shoulders painted
        // before it show through.
        paint.Triangle({64, 10}, {82, 50}, {46, 50}, {1.0f, 1.0f, 1.0f, 0.55f});
        paint.Ellipse({64, 16}, {10, 5}, hat);
        break;
    case HeadStyle::Bun:
        paint.Ellipse({64, 12}, {7, 7}, hat);
        paint.Ellipse({64, 22}, {12, 5}, hat);
        break;
    case HeadStyle::Headband:
        paint.Rect({52, 19}, {76, 23}, hat);
        break;
    case HeadStyle::HornHelmet:
        // Horns first; the dome then covers their inner ends.
        paint.Triangle({50, 20}, {55, 16}, {42, 4}, hat);
        paint.Triangle({78, 20}, {73, 16}, {86, 4}, hat);
        paint.Ellipse({64, 22}, {13, 10}, hat);
        break;
    case HeadStyle::Feathers:
        paint.Line({58, 20}, {52, 2}, 4, hat);
        paint.Line({64, 20}, {64, 0}, 4, hat);
        paint.Line({70, 20}, {76, 2}, 4, hat);
        break;
    default: // caps, beanies, helmets, hoods, berets
        paint.Ellipse({64, 22}, {13, 10}, hat);
        paint.Rect({50, 22}, {78, 25}, hat);
        break;
    }
}

// Paints from back to front: legs, cape, arms, flared clothes, body, neck, head, headwear. Moving
// a call changes what hides what.
void PaintThemeFigure(Painter& paint, const ThemeLook& look) {
    PaintThemeBottoms(paint, look);
    const glm::vec4 top(look.palette.primary, 1.0f);
    const glm::vec4 skin = Rgb(0.93f, 0.75f, 0.62f);
    // Before the arms and body, so the cape hangs behind them, though in front of the legs.
    if (look.clothes == ClothesStyle::Cape) {
        paint.Triangle({64, 36}, {86, 80}, {42, 80}, glm::vec4(look.palette.accent * 0.8f, 1.0f));
    }
    paint.Line({50, 42}, {42, 62}, 6, top);
    paint.Line({78, 42}, {86, 62}, 6, top);
    paint.Ellipse({42, 64}, {3.5f, 3.5f}, skin);
    paint.Ellipse({86, 64}, {3.5f, 3.5f}, skin);
    // A flare down to y 70 for long clothes; the body box painted next hides its tip.
    if (look.clothes == ClothesStyle::Dress || look.clothes == ClothesStyle::Kimono ||
        look.clothes == ClothesStyle::Coat) {
        paint.Triangle({64, 38}, {80, 70}, {48, 70}, top);
    }
    paint.RoundedRect({50, 38}, {78, 64}, 6, top);
    // The neck overlaps the body's top and the head's chin by a pixel or more, closing the joints.
    paint.Rect({60, 33}, {68, 39}, skin);
    paint.Ellipse({64, 27}, {10, 11}, skin);
    PaintThemeHeadwear(paint, look);
}

} // namespace

// Exact ids and prefixes are tried in turn, and the substr lengths drop the prefix: "flags/fr"
// passes "fr" to Flag. A new prefix needs its own length there and has to come before the final
// fallback.
ImageRgba ProceduralTextures::Make(std::string_view id) {
    // Before :: the name FaceSheet means the struct, because that lookup ignores functions; the
    // call below it is this class's method of the same name.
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
    // The same picture as "ui/pad" under a second id.
    if (id == "stations/pad") {
        return UiSprites::Make("pad");
    }
    if (id.starts_with("themes/")) {
        return ThemeCard(id.substr(7));
    }
    return Checker(id);
}

// A 512 x 512 sheet. Only the features are painted; the rest stays at alpha 0, so whatever is
// drawn beneath can show through.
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
    // The mirrored stroke. Both have round ends and meet at (32, 22), where blending twice raises
    // the alpha from 0.9 to 0.99.
    paint.Line({52, 44}, {32, 22}, 8, gold);
    return image;
}

// Tries the striped flags, then the two with shapes, then colours from the hash, so an unknown or
// empty code still gives a flag.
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
        // Two triangles make the rhombus. Their shared edge at y 32 lies between pixel rows, so
        // each row is fully covered by one of them and no seam shows.
        paint.Triangle({48, 6}, {88, 32}, {8, 32}, Rgb(1.0f, 0.87f, 0.0f));
        paint.Triangle({48, 58}, {88, 32}, {8, 32}, Rgb(1.0f, 0.87f, 0.0f));
        paint.Ellipse({48, 32}, {15, 15}, Rgb(0.0f, 0.15f, 0.46f));
        return image;
    }
    // Any other code: three bands in colours drawn from the code, so each code has its own.
    const std::uint32_t hash = NameHash(code);
    std::array<glm::vec3, 3> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // One byte of the hash per stripe, scaled to 0..1: bits 0-7, 8-15 and 16-23.
        colors[i] = ThemeLooks::HueColor(static_cast<float>((hash >> (i * 8)) & 0xff) / 255.0f, 0.75f, 0.85f);
    }
    // The lowest bit, also part of the first colour's byte, picks the direction: odd hashes give
    // upright stripes.
    PaintBands(image, (hash & 1u) != 0, colors);
    return image;
}

ImageRgba ProceduralTextures::ThemeCard(std::string_view theme) {
    // The look is found by the canonical name, while the confetti below hashes the id as given.
    // Two spellings of one theme can thus share a figure and differ in confetti.
    const ThemeLook look = ThemeLooks::For(ThemeLooks::Canonical(theme));
    ImageRgba image(128, 128);
    image.Fill(glm::vec4(look.palette.secondary, 1.0f));
    Painter paint(image);
    const std::uint32_t hash = NameHash(theme);
    // Confetti of the theme's accent colour behind a spotlit figure wearing the theme.
    for (int i = 0; i < 6; ++i) {
        // Seven bits of the hash, moved on by four per dot, give x in 0..127; y steps from 8 to
        // 108. Neighbouring dots share three bits.
        const float x = static_cast<float>((hash >> (i * 4)) % 128u);
        paint.Ellipse({x, 20.0f * i + 8.0f}, {8, 8}, glm::vec4(look.palette.accent, 0.45f));
    }
    // Over the confetti and under the figure, to lift the figure off the background.
    paint.Ellipse({64, 58}, {44, 44}, {1.0f, 1.0f, 1.0f, 0.35f});
    PaintThemeFigure(paint, look);
    // The white border, 6 pixels wide, goes last so that it trims confetti reaching the card's
    // edge.
    for (const auto& [min, max] : {std::pair{glm::vec2(0, 0), glm::vec2(128, 6)},
                                   {glm::vec2(0, 122), glm::vec2(128, 128)},
                                   {glm::vec2(0, 0), glm::vec2(6, 128)},
                                   {glm::vec2(122, 0), glm::vec2(128, 128)}}) {
        paint.Rect(min, max, Rgb(1, 1, 1));
    }
    return image;
}

// The fallback for unknown ids. The seed's hash gives one of 1000 steps for the colour, so
// different ids usually look different.
ImageRgba ProceduralTextures::Checker(std::string_view seed) {
    const glm::vec3 color =
        ThemeLooks::HueColor(static_cast<float>(NameHash(seed) % 1000u) / 1000.0f, 0.6f, 0.9f);
    ImageRgba image(32, 32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Squares of 8 pixels, starting dark at the top left; x 8, y 0 gives 1 and is light.
            // Four squares per side is an even count, so the pattern continues unbroken when the
            // texture repeats.
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            image.Set(x, y, glm::vec4(dark ? color * 0.6f : color, 1.0f));
        }
    }
    return image;
}

} // namespace frontend
