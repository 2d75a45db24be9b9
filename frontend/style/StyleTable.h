#pragma once
// The renderer-side style table: the procedural model for a name. Dress pieces are found by
// their theme and slot (see PieceKey) and get their theme's look (ThemeLooks); a few props
// and default garments have models of their own:
//   "Default_Tee", "Default_Jeans"   the garments worn before any piece
//   "Prop_Phone", "Prop_Handbag"     held in the hand
//   "Trophy"                         held by the winner
//   "Arrow"                          a flat arrow on the ground, pointing +Z
// (names of props match in any case, with or without a "prop/" prefix)
// Props and default garments take their main colour from the material when it has one (not
// white); themed pieces always wear their theme's palette, so every theme looks its own.

#include "frontend/style/PieceSlot.h"
#include "frontend/style/StylePart.h"

#include <optional>
#include <string_view>

namespace frontend {

struct PieceStyle {
    StyleParts parts;
    Palette palette;
    std::optional<PieceSlot> slot; // for dress pieces and default garments
};

class StyleTable {
public:
    [[nodiscard]] static std::optional<PieceStyle> Resolve(std::string_view name,
                                                           glm::vec3 materialColor = glm::vec3(1.0f));
    // The model of one theme's piece for a slot.
    [[nodiscard]] static PieceStyle ForPiece(std::string_view theme, PieceSlot slot);
};

} // namespace frontend
