#pragma once
// Stand-in for the second analytics SDK, the service that receives the game's progression and
// monetization events, ad-revenue records and error reports.
//
// Contract
//   Implemented (each call also writes a "secondAnalytics" traffic line with every field):
//     ReportEvent(name, jsonParams)  appends one JSON object per event and line to
//                                    <data dir>/events.jsonl:
//                                      {"name":"GameData","params":"{\"Progression\":...}"}
//                                    `params` is the parameter text exactly as sent (the SDK does
//                                    not parse it). Each line is written whole before the call
//                                    returns, so a crash loses no reported event and tears at
//                                    most the last line, which the next start cuts off. A log
//                                    that cannot be written drops the event and says so once
//                                    (engine/io/LineLog); the game goes on.
//                                    Traffic: "reportEvent" {name, params}.
//     ReportAdRevenue(record)        traffic "reportAdRevenue" {amount, currency, adType,
//                                    adNetwork, adUnit[, placement]}; the placement only when set.
//     ReportError(message, error)    traffic "reportError" {message, error}.
//   Not implemented: batching and upload (nothing leaves the machine).
//
// The real SDK is called from the main thread; the log keeps lines whole if another thread
// ever reports.

#include "engine/EngineModule.h"
#include "engine/io/LineLog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class StandInHost;

enum class SecondAnalyticsAdType { Banner, MediumRectangle, Interstitial, Rewarded, Native, Other };

[[nodiscard]] std::string_view SecondAnalyticsAdTypeName(SecondAnalyticsAdType type);

struct SecondAnalyticsAdRevenue {
    double amount = 0.0;
    std::string currency;
    SecondAnalyticsAdType adType = SecondAnalyticsAdType::Other;
    std::string adNetwork;
    std::string adUnit;
    std::optional<std::string> placement;
};

class SecondAnalytics : public engine::EngineModule {
public:
    explicit SecondAnalytics(engine::Engine& engine);

    void ReportEvent(std::string_view name, std::string_view jsonParams);
    void ReportAdRevenue(const SecondAnalyticsAdRevenue& record);
    void ReportError(std::string_view message, std::string_view error);

    [[nodiscard]] const std::filesystem::path& EventLogFile() const { return eventLog.File(); }

private:
    StandInHost& host;
    engine::io::LineLog eventLog;
};

} // namespace sdk
