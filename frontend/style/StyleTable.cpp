/*
 * Turns an object name into a drawable style: primitives, a palette and, for garments, the slot
 * they fill. Resolve strips the clone suffix, tries the fixed models by name, and only then reads
 * the name as a theme and slot. The theme route goes through ForPiece, which takes shapes and
 * colours from the same ThemeLook, so the pieces of one theme match. No state is kept between
 * calls.
 */
#include "frontend/style/StyleTable.h"

#include "frontend/style/PieceKey.h"
#include "frontend/style/PieceShapes.h"
#include "frontend/style/ThemeLooks.h"

#include <cctype>
#include <string>

namespace frontend {
namespace {

// White stands for "no colour set", as in the default argument of Resolve. The threshold leaves
// room for rounding, but one channel at 0.99 already counts as a real colour.
bool IsWhite(glm::vec3 color) {
    return glm::all(glm::greaterThan(color, glm::vec3(0.999f)));
}

// The secondary colour is the main one at 70%, so a main of {0.6, 0.2, 0.3} gives {0.42, 0.14,
// 0.21}; the accent stays near white whatever the material.
Palette PropPalette(glm::vec3 materialColor, glm::vec3 fallback) {
    const glm::vec3 main = IsWhite(materialColor) ? fallback : materialColor;
    return {main, main * 0.7f, glm::vec3(0.95f, 0.95f, 0.95f)};
}

std::string Lowered(std::string_view name) {
    std::string lower;
    for (const char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::optional<PieceStyle> NamedModel(std::string_view name, glm::vec3 materialColor) {
    std::string key = Lowered(name);
    // Runs after lowering, so "Prop/Phone" is cut to "phone". Only one prefix is removed.
    if (key.starts_with("prop/")) {
        key.erase(0, 5);
    }
    if (key == "default_tee") {
        return PieceStyle{PieceShapes::Clothes(ClothesStyle::Tee),
                          PropPalette(materialColor, {0.92f, 0.92f, 0.9f}), PieceSlot::Clothes};
    }
    if (key == "default_jeans") {
        return PieceStyle{PieceShapes::Bottoms(BottomsStyle::Trousers),
                          PropPalette(materialColor, {0.2f, 0.3f, 0.55f}), PieceSlot::Bottoms};
    }
    if (key == "prop_phone" || key == "phone") {
        return PieceStyle{PieceShapes::Phone(), PropPalette(materialColor, {0.1f, 0.1f, 0.12f}),
                          std::nullopt};
    }
    if (key == "prop_handbag" || key == "handbag") {
        return PieceStyle{PieceShapes::Handbag(), PropPalette(materialColor, {0.6f, 0.2f, 0.3f}),
                          std::nullopt};
    }
    if (key == "trophy") {
        return PieceStyle{PieceShapes::Trophy(), PropPalette(materialColor, {1.0f, 0.82f, 0.2f}),
                          std::nullopt};
    }
    if (key == "arrow") {
        return PieceStyle{PieceShapes::Arrow(), PropPalette(materialColor, {1.0f, 0.85f, 0.1f}),
                          std::nullopt};
    }
    return std::nullopt;
}

StyleParts PartsFor(const ThemeLook& look, PieceSlot slot) {
    switch (slot) {
    case PieceSlot::Head:
        return PieceShapes::Head(look.head);
    case PieceSlot::Clothes:
        return PieceShapes::Clothes(look.clothes);
    case PieceSlot::Bottoms:
        return PieceShapes::Bottoms(look.bottoms);
    case PieceSlot::Feet:
        return PieceShapes::Feet(look.feet);
    case PieceSlot::Accessories:
        return PieceShapes::Accessory(look.accessory);
    }
    // Reached only by a value outside the enum; the piece then has no primitives.
    return {};
}

} // namespace

std::optional<PieceStyle> StyleTable::Resolve(std::string_view name, glm::vec3 materialColor) {
    const std::string_view plain = StripCloneSuffix(name);
    // Fixed names go first, so they win over any reading of the same text as a piece key.
    if (auto named = NamedModel(plain, materialColor)) {
        return named;
    }
    if (const auto key = ParsePieceKey(plain)) {
        return ForPiece(key->theme, key->slot);
    }
    return std::nullopt;
}

// Has no failure case for an unknown theme, since ThemeLooks::For makes up a look for any name.
PieceStyle StyleTable::ForPiece(std::string_view theme, PieceSlot slot) {
    const ThemeLook look = ThemeLooks::For(theme);
    return {PartsFor(look, slot), look.palette, slot};
}

} // namespace frontend
