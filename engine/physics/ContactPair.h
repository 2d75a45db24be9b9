#pragma once
// Two collider ids, the lower first: a pair of shapes in contact.

#include <compare>
#include <cstdint>

namespace engine::physics {

struct ContactPair {
    std::uint32_t first = 0; // the lower id
    std::uint32_t second = 0;

    [[nodiscard]] static ContactPair Of(std::uint32_t a, std::uint32_t b) {
        return a < b ? ContactPair{a, b} : ContactPair{b, a};
    }
    auto operator<=>(const ContactPair&) const = default;
};

} // namespace engine::physics
