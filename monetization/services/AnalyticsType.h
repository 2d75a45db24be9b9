#pragma once
// The kinds of custom analytics event; the name of each value is the event name sent.

#include <cstdint>
#include <string_view>

enum class AnalyticsType : std::int32_t {
    Extras = 0,
    GameData = 1,
};

[[nodiscard]] constexpr std::string_view AnalyticsTypeName(AnalyticsType type) {
    switch (type) {
    case AnalyticsType::Extras:
        return "Extras";
    case AnalyticsType::GameData:
        return "GameData";
    }
    return "Unknown";
}
