#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress of its value.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,  // pulls back a little before it starts
    OutBack, // overshoots a little before it settles
};

// What a tween uses unless told otherwise (the common tweening libraries' default).
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress at linear progress `t` in [0, 1]; every ease maps 0 to 0 and 1 to 1.
[[nodiscard]] float EaseValue(Ease ease, float t);

// "Linear", "OutQuad", ... as written in scene data; nothing for an unknown name.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine
