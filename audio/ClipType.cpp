/*
 * Translates between ClipType values and their names in data files; the enum's number is the index
 * into one table, and the reverse lookup searches through the same table.
 */
#include "audio/ClipType.h"

namespace {

// The order must follow the enum's numbers, or sounds would answer to each other's names.
constexpr std::array<std::string_view, allClipTypes.size()> clipTypeNames{
    "MainMenuBackground", "GameplayBackground", "AudienceClap",  "AudienceClapAndCheer",
    "ButtonClick",        "ScrollTheme",        "CameraCapture", "RatingGiven",
};

} // namespace

std::string_view ClipTypeName(ClipType type) {
    const auto index = static_cast<size_t>(type);
    return index < clipTypeNames.size() ? clipTypeNames[index] : std::string_view("Unknown");
}

std::optional<ClipType> ClipTypeFromName(std::string_view name) {
    for (ClipType type : allClipTypes) {
        if (ClipTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}
