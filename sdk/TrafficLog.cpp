#include "sdk/TrafficLog.h"

#include "engine/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sdk {
namespace {

// Microseconds are plenty for a log and keep simulated times short ("3.05", not "3.0500000000000003").
double Rounded(double t) {
    return std::round(t * 1e6) / 1e6;
}

} // namespace

TrafficLog::TrafficLog(std::filesystem::path file) : file(std::move(file)) {}

TrafficLog::~TrafficLog() {
    if (fd >= 0) {
        ::close(fd);
    }
}

std::string TrafficLog::FormatLine(double t, std::string_view sdk, TrafficKind kind, std::string_view name,
                                   const Fields& fields) {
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

bool TrafficLog::Open() {
    if (fd >= 0) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return fd >= 0;
}

void TrafficLog::Write(double t, std::string_view sdk, TrafficKind kind, std::string_view name,
                       const Fields& fields) {
    const std::string line = FormatLine(t, sdk, kind, name, fields) + '\n';
    std::lock_guard lock(mutex);
    ssize_t written = -1;
    if (Open()) {
        do {
            written = ::write(fd, line.data(), line.size());
        } while (written < 0 && errno == EINTR);
    }
    if (written != static_cast<ssize_t>(line.size()) && !failureReported) {
        failureReported = true;
        engine::Log::UserWarning("stand-ins: cannot append to " + file.string() + ": " +
                                 std::strerror(errno));
    }
}

} // namespace sdk
