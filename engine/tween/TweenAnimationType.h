#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What a TweenAnimation animates on its object.
enum class TweenAnimationType {
    Move,        // world position; on a UI element its anchored position
    LocalMove,   // local position; on a UI element its anchored position
    Rotate,      // world Euler angles
    LocalRotate, // local Euler angles
    Scale,       // local scale
    Fade,        // alpha of the object's UI graphic, else of its mesh renderer's material
    Color,       // colour of the object's UI graphic, else of its mesh renderer's material
    FillAmount,  // fill of the object's UI image
};

// "Move", "Scale", ... as written in scene data; nothing for an unknown name.
[[nodiscard]] std::optional<TweenAnimationType> ParseTweenAnimationType(std::string_view name);

} // namespace engine
