#pragma once
// Stand-in for the second analytics SDK, the service that receives the game's progression and
// monetization events.
//
// Contract
//   Implemented:
//     ReportEvent(name, jsonParams)  appends one JSON object per event and line to
//                                    <data dir>/events.jsonl:
//                                      {"name":"GameData","params":"{\"Progression\":...}"}
//                                    `params` is the parameter text exactly as sent (the SDK does
//                                    not parse it). Each line is written and flushed before the
//                                    call returns, so a crash loses no reported event.
//   Not implemented (added with the parts that use them):
//     ad-revenue records, error reports.
//
// The real SDK is called from the main thread only; the lock here merely keeps lines whole if a
// second thread ever reports.

#include "engine/EngineModule.h"

#include <filesystem>
#include <mutex>
#include <string_view>

namespace sdk {

class SecondAnalytics : public engine::EngineModule {
public:
    explicit SecondAnalytics(engine::Engine& engine);

    void ReportEvent(std::string_view name, std::string_view jsonParams);

    [[nodiscard]] const std::filesystem::path& EventLogFile() const { return eventLog; }

private:
    std::filesystem::path eventLog;
    std::mutex mutex;
};

} // namespace sdk
