/*
 * Records the game's analytics reports as traffic lines through the host. Events are also appended
 * to a line log of their own, while ad revenue and errors go to the traffic log alone.
 */
#include "sdk/SecondAnalytics.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <nlohmann/json.hpp>

namespace sdk {

// The switch has no default case, so a compiler can warn about an enumerator left out; a value
// outside the enum ends up as "other".
std::string_view SecondAnalyticsAdTypeName(SecondAnalyticsAdType type) {
    switch (type) {
    case SecondAnalyticsAdType::Banner:
        return "banner";
    case SecondAnalyticsAdType::MediumRectangle:
        return "mediumRectangle";
    case SecondAnalyticsAdType::Interstitial:
        return "interstitial";
    case SecondAnalyticsAdType::Rewarded:
        return "rewarded";
    case SecondAnalyticsAdType::Native:
        return "native";
    case SecondAnalyticsAdType::Other:
        break;
    }
    return "other";
}

SecondAnalytics::SecondAnalytics(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()),
      eventLog(engine.Options().dataDir / "events.jsonl") {}

void SecondAnalytics::ReportEvent(std::string_view name, std::string_view jsonParams) {
    host.Call("secondAnalytics", "reportEvent", {{"name", name}, {"params", jsonParams}});
    // The parameters go in as a JSON string, not as a nested object, so even malformed parameters
    // leave the line valid. The dump is compact and escapes line breaks, which keeps each event on
    // one line.
    nlohmann::ordered_json line;
    line["name"] = name;
    line["params"] = jsonParams;
    // Text that is not UTF-8 is kept readable rather than refused.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    eventLog.Append(text);
}

void SecondAnalytics::ReportAdRevenue(const SecondAnalyticsAdRevenue& record) {
    // The ordered type keeps the fields in the order written here; plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json fields{{"amount", record.amount},
                                  {"currency", record.currency},
                                  {"adType", SecondAnalyticsAdTypeName(record.adType)},
                                  {"adNetwork", record.adNetwork},
                                  {"adUnit", record.adUnit}};
    if (record.placement) {
        fields["placement"] = *record.placement;
    }
    host.Call("secondAnalytics", "reportAdRevenue", fields);
}

void SecondAnalytics::ReportError(std::string_view message, std::string_view error) {
    host.Call("secondAnalytics", "reportError", {{"message", message}, {"error", error}});
}

} // namespace sdk
