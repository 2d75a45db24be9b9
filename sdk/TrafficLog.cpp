#include "sdk/TrafficLog.h"

#include <cmath>

namespace sdk {
namespace {

// Microseconds are plenty for a log and keep simulated times short ("3.05", not "3.0500000000000003").
double Rounded(double t) {
    return std::round(t * 1e6) / 1e6;
}

} // namespace

TrafficLog::TrafficLog(std::filesystem::path file) : log(std::move(file)) {}

std::string TrafficLog::FormatLine(double t, std::string_view sdk, TrafficKind kind, std::string_view name,
                                   const Fields& fields) {
    // Fields is an ordered JSON type, so members print in the order they are assigned here: time,
    // source, name, then the caller's fields.
    Fields line;
    line["t"] = Rounded(t);
    line["sdk"] = sdk;
    line[kind == TrafficKind::Call ? "call" : "event"] = name;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            line[key] = value;
        }
    }
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void TrafficLog::Write(double t, std::string_view sdk, TrafficKind kind, std::string_view name,
                       const Fields& fields) {
    log.Append(FormatLine(t, sdk, kind, name, fields));
}

} // namespace sdk
