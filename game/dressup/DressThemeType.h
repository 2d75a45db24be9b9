#pragma once
// The outfit themes: 0 to 27 are the ordinary themes, 28 to 47 the VIP themes VIP_1 to VIP_20
// (VIP_n has the value 27 + n). VIP themes reach a character only through VIP stations.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DressThemeType : std::int32_t {
    SquidGame,
    Police,
    Street,
    Artist,
    BasketBall,
    Stewardess,
    Royal,
    AmusementPark,
    Beach,
    Thailand,
    Locomotive,
    Punk,
    Bosozoku,
    Fashion,
    Teacher,
    Exotic,
    Worker,
    Pilgrimage,
    Student,
    Wedding,
    FemaleWarrior,
    Business,
    Winter,
    Casual,
    Country,
    Band,
    Rain,
    Halloween,
    VIP_1,
    VIP_2,
    VIP_3,
    VIP_4,
    VIP_5,
    VIP_6,
    VIP_7,
    VIP_8,
    VIP_9,
    VIP_10,
    VIP_11,
    VIP_12,
    VIP_13,
    VIP_14,
    VIP_15,
    VIP_16,
    VIP_17,
    VIP_18,
    VIP_19,
    VIP_20,
};

inline constexpr std::int32_t dressThemeTypeCount = 48;

// The enumerator's name ("SquidGame", "VIP_12"); a value outside the enumeration gives its number.
[[nodiscard]] std::string ToString(DressThemeType theme);
// The theme of an enumerator name (exact spelling), or nothing.
[[nodiscard]] std::optional<DressThemeType> ParseDressThemeType(std::string_view name);
[[nodiscard]] constexpr bool IsVipTheme(DressThemeType theme) {
    return theme >= DressThemeType::VIP_1 && theme <= DressThemeType::VIP_20;
}
