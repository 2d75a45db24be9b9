#pragma once
// The outfit slots. A character wears at most one piece per slot.

#include <cstdint>

enum class DressType : std::int32_t {
    Head = 0,
    Clothes = 1,
    Bottoms = 2,
    Feet = 3,
    Accessories = 4,
};
