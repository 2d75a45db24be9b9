#pragma once
// The engine log and the two channels beside it, all process-wide and safe from any thread.
// Messages go to standard error by default; tests install a sink to read them.
//
//   Info / Warning / Error            the engine log: diagnostics, phase changes. Written only
//                                     while the switch is on (the game sets it from the stored
//                                     "UseLogs" flag at start-up).
//   UserInfo / UserWarning / UserError what a user must see whatever the switch says: damaged
//                                     files set aside, saves that fail, content errors.
//   Report                            the headless bot's report lines, always written.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void UserInfo(std::string_view message) { WriteAlways(LogLevel::Info, message); }
    static void UserWarning(std::string_view message) { WriteAlways(LogLevel::Warning, message); }
    static void UserError(std::string_view message) { WriteAlways(LogLevel::Error, message); }
    static void Report(std::string_view message) { WriteAlways(LogLevel::Info, message); }

    // The switch the game turns on only when the stored logs flag is set.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

    // A duration for a log line: "3.03 s" (with `decimals` digits after the point).
    [[nodiscard]] static std::string Seconds(double seconds, int decimals = 2);

    // Replaces the sink; an empty function restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);

private:
    static void WriteAlways(LogLevel level, std::string_view message);
    static void Emit(LogLevel level, std::string_view message, bool always);

    struct State;
    static State& Shared();
};

// Installs a sink for the lifetime of the object and restores the previous one afterwards.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : previous(Log::SetSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::SetSink(std::move(previous)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Log::Sink previous;
};

} // namespace engine
