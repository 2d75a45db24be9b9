#pragma once
// The per-frame callbacks the engine keeps a list of callers for, and the trigger callbacks
// the physics world delivers. Each is a bit, so a component can record which of them it leaves
// to the base class's empty default.

#include <cstdint>

namespace engine {

enum class ComponentCallback : std::uint8_t {
    FixedUpdate = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    TriggerEnter = 1u << 3,
    TriggerExit = 1u << 4,
};

[[nodiscard]] constexpr std::uint8_t BitOf(ComponentCallback callback) {
    return static_cast<std::uint8_t>(callback);
}

} // namespace engine
