/*
 * Every log call ends in Emit, which holds one process-wide mutex while it checks the switch and
 * writes. The message goes to the installed sink, or to standard error when there is none. The
 * switch, the sink and the mutex share one state, created on first use.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

struct Log::State {
    std::mutex mutex;
    bool enabled = true;
    Sink sink;
};

Log::State& Log::Shared() {
    static State state;
    return state;
}

void Log::Write(LogLevel level, std::string_view message) {
    Emit(level, message, false);
}

void Log::WriteAlways(LogLevel level, std::string_view message) {
    Emit(level, message, true);
}

void Log::Emit(LogLevel level, std::string_view message, bool always) {
    State& state = Shared();
    // The lock is still held while the sink runs, so a sink must not call back into Log: the mutex
    // is not recursive.
    std::lock_guard lock(state.mutex);
    if (!state.enabled && !always) {
        return;
    }
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.enabled = enabled;
}

bool Log::IsEnabled() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.enabled;
}

std::string Log::Seconds(double seconds, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f s", decimals, seconds);
    return text;
}

Log::Sink Log::SetSink(Sink sink) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    Sink previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

} // namespace engine
