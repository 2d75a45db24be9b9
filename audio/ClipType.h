#pragma once
// The sounds game code asks for. Game code never handles clips; it names one of these and
// the AudioManager looks up its record in the sound table.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class ClipType : std::int32_t {
    MainMenuBackground = 0,   // music of the main menu
    GameplayBackground = 1,   // music of a round
    AudienceClap = 2,         // a competitor reaches the podium before the player's place
    AudienceClapAndCheer = 3, // a competitor reaches the podium at or after the player's place
    ButtonClick = 4,          // menu and HUD buttons
    ScrollTheme = 5,          // each step of the theme wheel
    CameraCapture = 6,        // the photo taken on the podium
    RatingGiven = 7,          // a rating lands on the podium
};

inline constexpr std::array<ClipType, 8> allClipTypes{
    ClipType::MainMenuBackground,   ClipType::GameplayBackground, ClipType::AudienceClap,
    ClipType::AudienceClapAndCheer, ClipType::ButtonClick,        ClipType::ScrollTheme,
    ClipType::CameraCapture,        ClipType::RatingGiven,
};

// The name as written in data files ("ButtonClick").
[[nodiscard]] std::string_view ClipTypeName(ClipType type);
// The type with that exact name, or nothing.
[[nodiscard]] std::optional<ClipType> ClipTypeFromName(std::string_view name);
