/*
 * Converts between theme values and their names through one table indexed by value. The table must
 * follow the enumeration's order, since both directions rely on it. Surplus names fail to compile,
 * but missing ones do not.
 */
#include "game/dressup/DressThemeType.h"

#include <array>

namespace {

// In value order: the name of value i is names[i].
constexpr std::array<std::string_view, dressThemeTypeCount> names = {
    "SquidGame",     "Police", "Street",   "Artist",     "BasketBall", "Stewardess", "Royal",
    "AmusementPark", "Beach",  "Thailand", "Locomotive", "Punk",       "Bosozoku",   "Fashion",
    "Teacher",       "Exotic", "Worker",   "Pilgrimage", "Student",    "Wedding",    "FemaleWarrior",
    "Business",      "Winter", "Casual",   "Country",    "Band",       "Rain",       "Halloween",
    "VIP_1",         "VIP_2",  "VIP_3",    "VIP_4",      "VIP_5",      "VIP_6",      "VIP_7",
    "VIP_8",         "VIP_9",  "VIP_10",   "VIP_11",     "VIP_12",     "VIP_13",     "VIP_14",
    "VIP_15",        "VIP_16", "VIP_17",   "VIP_18",     "VIP_19",     "VIP_20",
};

} // namespace

// Value 47 gives "VIP_20", while 48 and -1 lie outside the table and give "48" and "-1".
std::string ToString(DressThemeType theme) {
    const auto value = static_cast<std::int32_t>(theme);
    if (value < 0 || value >= dressThemeTypeCount) {
        return std::to_string(value);
    }
    return std::string(names[static_cast<std::size_t>(value)]);
}

// The index found is the value: "VIP_1" stands at 28. A number written by ToString, such as "48",
// does not parse back.
std::optional<DressThemeType> ParseDressThemeType(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<DressThemeType>(i);
        }
    }
    return std::nullopt;
}
