#pragma once
// Formats and sends the game's analytics reports. Progression and monetization events go to the
// second analytics service as an event name and a JSON parameter text:
//
//     AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Progression", "Tutorial", "Start"});
//     // sends "GameData" with {"Progression":{"Tutorial":"Start"}}

#include "monetization/services/AnalyticsType.h"

#include <string>
#include <vector>

class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    // Sends nothing for an empty list.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);

    [[nodiscard]] static bool IsNullOrEmpty(const std::vector<std::string>& data) { return data.empty(); }

    // Nested single-key objects, the last element being the innermost value:
    // {"a", "b", "c"} gives {"a":{"b":"c"}}, {"a"} gives "a". Quotes, backslashes and control
    // characters inside elements are escaped, so the result is valid JSON for any text.
    [[nodiscard]] static std::string GetJsonFromParams(const std::vector<std::string>& data);
};
