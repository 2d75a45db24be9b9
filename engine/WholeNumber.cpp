/*
 * Tries the unsigned, signed and floating forms in turn, checking each against the int range
 * before the cast.
 */
#include "engine/WholeNumber.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

std::optional<int> WholeNumber(const nlohmann::json& value) {
    constexpr auto max = std::numeric_limits<int>::max();
    constexpr auto min = std::numeric_limits<int>::min();
    // Comes first because is_number_integer() is also true for unsigned values: read as int64,
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(max) ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= min && number <= max ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        const bool whole = std::isfinite(number) && std::trunc(number) == number;
        // Both int limits are exact as doubles, so 2147483647.0 passes and 2147483648.0 does not.
        return whole && number >= min && number <= max ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace engine
