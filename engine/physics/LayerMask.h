/*
 * Builds and tests layer sets as plain values: adding or removing a layer returns a changed copy
 * and leaves the original alone. Layer numbers are range-checked before any shift, since shifting
 * a 32-bit value by a negative amount or by 32 or more is undefined.
 */
#pragma once
// A set of layers (0..31) as one bit per layer.

#include <cstdint>

namespace engine::physics {

struct LayerMask {
    static constexpr int layerCount = 32;

    std::uint32_t bits = 0;

    [[nodiscard]] static constexpr LayerMask None() { return {}; }
    [[nodiscard]] static constexpr LayerMask All() { return {~std::uint32_t{0}}; }
    // Of(3) has bits == 8; an invalid layer gives the empty mask.
    [[nodiscard]] static constexpr LayerMask Of(int layer) { return None().With(layer); }

    // False for a layer outside 0..31, so a bad layer never matches.
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return IsValidLayer(layer) && ((bits >> layer) & 1u) != 0;
    }
    [[nodiscard]] constexpr LayerMask With(int layer) const {
        return IsValidLayer(layer) ? LayerMask{bits | (std::uint32_t{1} << layer)} : *this;
    }
    [[nodiscard]] constexpr LayerMask Without(int layer) const {
        // With layers 0 and 3 set (bits 9), removing 3 leaves bits 1.
        return IsValidLayer(layer) ? LayerMask{bits & ~(std::uint32_t{1} << layer)} : *this;
    }
    [[nodiscard]] constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    [[nodiscard]] constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    [[nodiscard]] static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < layerCount; }
};

} // namespace engine::physics
