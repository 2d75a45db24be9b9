#pragma once
// Saved counters (levels, steps, followers) grow by adding; at the top of the 32-bit range they
// stay at the maximum instead of wrapping to a negative number.

#include <cstdint>
#include <limits>

[[nodiscard]] constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int32_t added) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(value, added, &sum)) {
        return added > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    }
    return sum;
}
