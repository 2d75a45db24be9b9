/*
 * Maps tween progress through a chosen curve and looks curves up by name. EaseValue settles both
 * ends before it picks a formula, so rounding cannot shift where a tween starts or finishes. In
 * between, the back curves leave the 0..1 range.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// Sets how far the back curves swing outside 0..1, here about 0.1 at the peak.
constexpr float backOvershoot = 1.70158f;

float InCubic(float t) {
    return t * t * t;
}

float OutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

// A new ease needs a row here and a larger array size, or ParseEase will not find it.
constexpr std::array<std::pair<std::string_view, Ease>, 12> easeNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
}};

} // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * halfPi);
    case Ease::OutSine:
        return std::sin(t * halfPi);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // The halves meet at t = 0.5, where both formulas give 0.5.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return OutCubic(t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InBack:
        return t * t * ((backOvershoot + 1.0f) * t - backOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        // InBack turned half round, with u running from -1 to 0: t = 0.5 gives 0.25 * 0.3508 + 1 =
        // 1.088, already past the end value.
        return u * u * ((backOvershoot + 1.0f) * u + backOvershoot) + 1.0f;
    }
    }
    // Reached only by a value that is not one of the enumerators, which then eases linearly.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& [text, ease] : easeNames) {
        // The match is exact, so case matters.
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

} // namespace engine
