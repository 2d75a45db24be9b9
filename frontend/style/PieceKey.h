#pragma once
// Reads a theme and a slot out of a piece's name. Accepted forms, with '_', '/', '-', '.',
// ':' or ' ' between the words: "SquidGame_Head", "Head_SquidGame", "SquidGame/Head",
// "VIP_13_Accessories", "Dress_Police_Feet", and a "(Clone)" suffix. Words like "Dress" or
// "Piece" around the name are ignored.

#include "frontend/style/PieceSlot.h"

#include <optional>
#include <string>
#include <string_view>

namespace frontend {

struct PieceKey {
    std::string theme;
    PieceSlot slot = PieceSlot::Head;

    [[nodiscard]] bool operator==(const PieceKey&) const = default;
};

[[nodiscard]] std::optional<PieceKey> ParsePieceKey(std::string_view name);
// The name without a trailing "(Clone)" and surrounding spaces.
[[nodiscard]] std::string_view StripCloneSuffix(std::string_view name);

} // namespace frontend
