/*
 * Maps a type name to its enum value by walking a fixed table of pairs and comparing whole strings
 * case-sensitively, so "Move" is found but "move" yields nothing.
 */
#include "engine/tween/TweenAnimationType.h"

#include <array>
#include <utility>

namespace engine {

std::optional<TweenAnimationType> ParseTweenAnimationType(std::string_view name) {
    // A new enum value needs its own row and a larger array size here, or its name stays unknown.
    static constexpr std::array<std::pair<std::string_view, TweenAnimationType>, 8> names{{
        {"Move", TweenAnimationType::Move},
        {"LocalMove", TweenAnimationType::LocalMove},
        {"Rotate", TweenAnimationType::Rotate},
        {"LocalRotate", TweenAnimationType::LocalRotate},
        {"Scale", TweenAnimationType::Scale},
        {"Fade", TweenAnimationType::Fade},
        {"Color", TweenAnimationType::Color},
        {"FillAmount", TweenAnimationType::FillAmount},
    }};
    for (const auto& [text, type] : names) {
        if (text == name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace engine
