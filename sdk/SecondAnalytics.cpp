#include "sdk/SecondAnalytics.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace sdk {

SecondAnalytics::SecondAnalytics(engine::Engine& engine)
    : engine::EngineModule(engine), eventLog(engine.Options().dataDir / "events.jsonl") {}

void SecondAnalytics::ReportEvent(std::string_view name, std::string_view jsonParams) {
    nlohmann::ordered_json line;
    line["name"] = name;
    line["params"] = jsonParams;
    // Text that is not UTF-8 is kept readable rather than refused.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::lock_guard lock(mutex);
    std::error_code ignored;
    std::filesystem::create_directories(eventLog.parent_path(), ignored);
    std::ofstream out(eventLog, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out) {
        engine::Log::Warning("analytics: could not append to " + eventLog.string());
    }
}

} // namespace sdk
