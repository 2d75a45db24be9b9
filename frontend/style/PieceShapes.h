#pragma once
// The shape library: the primitives of each piece style, in the piece's own space (origin at
// the slot's anchor on the body, see BodyMetrics), and of the props characters hold.

#include "frontend/style/PieceVariants.h"
#include "frontend/style/StylePart.h"

namespace frontend {

class PieceShapes {
public:
    [[nodiscard]] static StyleParts Head(HeadStyle style);
    [[nodiscard]] static StyleParts Clothes(ClothesStyle style);
    [[nodiscard]] static StyleParts Bottoms(BottomsStyle style);
    [[nodiscard]] static StyleParts Feet(FeetStyle style);
    [[nodiscard]] static StyleParts Accessory(AccessoryStyle style);

    [[nodiscard]] static StyleParts Phone();
    [[nodiscard]] static StyleParts Handbag();
    [[nodiscard]] static StyleParts Trophy();
    [[nodiscard]] static StyleParts Arrow();
};

} // namespace frontend
