#pragma once
// Where a banner or medium rectangle sits on the screen: the secondary network's own position
// vocabulary, translated for the mediation network by AdsManager::MaxBannerPos.

#include <cstdint>
#include <string_view>

enum class AdScreenPosition : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

[[nodiscard]] constexpr std::string_view AdScreenPositionName(AdScreenPosition position) {
    switch (position) {
    case AdScreenPosition::Top:
        return "Top";
    case AdScreenPosition::Bottom:
        return "Bottom";
    case AdScreenPosition::TopLeft:
        return "TopLeft";
    case AdScreenPosition::TopRight:
        return "TopRight";
    case AdScreenPosition::BottomLeft:
        return "BottomLeft";
    case AdScreenPosition::BottomRight:
        return "BottomRight";
    case AdScreenPosition::Center:
        return "Center";
    }
    return "Bottom";
}
