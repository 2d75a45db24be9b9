#pragma once
// The ad networks behind the ads facade.

#include <cstdint>

enum class AdNetwork : std::int32_t {
    Admob = 0,
    Applovin = 1,
    ironSource = 2,
};
