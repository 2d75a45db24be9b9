#pragma once
// The look of each outfit theme: a palette and one shape per slot. Themes the game ships are
// drawn by hand; numbered VIP themes ("VIP_7") and any theme the table does not know get a
// look derived from the name, different for each name.

#include "frontend/style/PieceVariants.h"
#include "frontend/style/StylePart.h"

#include <string_view>

namespace frontend {

struct ThemeLook {
    Palette palette;
    HeadStyle head = HeadStyle::Cap;
    ClothesStyle clothes = ClothesStyle::Tee;
    BottomsStyle bottoms = BottomsStyle::Trousers;
    FeetStyle feet = FeetStyle::Sneakers;
    AccessoryStyle accessory = AccessoryStyle::Necklace;
};

class ThemeLooks {
public:
    [[nodiscard]] static ThemeLook For(std::string_view theme);
    // The hand-drawn theme's own spelling for a name in any case ("basketball" gives
    // "BasketBall"); other names come back as they are.
    [[nodiscard]] static std::string_view Canonical(std::string_view theme);
    // Whether the theme is one of the hand-drawn ones.
    [[nodiscard]] static bool IsHandDrawn(std::string_view theme);

    // A colour from hue (0..1, wraps), saturation and value.
    [[nodiscard]] static glm::vec3 HueColor(float hue, float saturation, float value);
};

} // namespace frontend
