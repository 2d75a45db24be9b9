#pragma once
// Which parts of a moving capsule touched something during one move.

#include <cstdint>

namespace engine::physics {

enum class CollisionFlags : std::uint8_t {
    None = 0,
    Sides = 1, // a contact with a mostly horizontal normal
    Above = 2, // something pressed down on the top cap
    Below = 4, // the bottom cap rests on or hit something
};

[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
[[nodiscard]] constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace engine::physics
