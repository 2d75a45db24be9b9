#pragma once
// <data dir>/sdk-traffic.jsonl: one JSON object per line for every call into a stand-in and
// every event a stand-in raises:
//
//     {"t":3.05,"sdk":"secondAnalytics","call":"reportEvent","name":"GameData","params":"..."}
//     {"t":3.55,"sdk":"appServices","event":"dependencyCheckCompleted","status":"Available"}
//
// `t` is the unscaled clock in seconds since start (StandInHost::Now). The fields after the
// name are the call's arguments or the event's values, in the order given.
//
// Safe from any thread. Each line is formatted completely first and then appended whole through
// the engine's line log (one write per line on a file opened for appending), so lines never
// interleave or tear while the process lives and nothing waits in a buffer; a line torn by a
// crash is cut off before the next process appends. A log that cannot be written drops lines
// and never stops the stand-ins. Texts that are not UTF-8 are written with U+FFFD in place of
// the bad bytes, so every line is valid JSON whatever the texts hold.

#include "engine/io/LineLog.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sdk {

enum class TrafficKind { Call, Event };

class TrafficLog {
public:
    using Fields = nlohmann::ordered_json;

    explicit TrafficLog(std::filesystem::path file);
    TrafficLog(const TrafficLog&) = delete;
    TrafficLog& operator=(const TrafficLog&) = delete;

    // `fields`: an object (or null for none) whose members follow the name in the line.
    void Write(double t, std::string_view sdk, TrafficKind kind, std::string_view name, const Fields& fields);

    // The line Write appends, without the line break.
    [[nodiscard]] static std::string FormatLine(double t, std::string_view sdk, TrafficKind kind,
                                                std::string_view name, const Fields& fields);

    [[nodiscard]] const std::filesystem::path& File() const { return log.File(); }

private:
    engine::io::LineLog log;
};

} // namespace sdk
