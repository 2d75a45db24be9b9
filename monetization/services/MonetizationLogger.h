#pragma once
// The monetization layer's own log: every message goes to the application's Android support
// class "com.brisolve.device.BVMonetization" (its log methods), whatever the logs switch says.
// The class is looked up when the logger is first used in a run and held for the run.
//
// Call it from the main thread (the lookup goes through the running engine); the support class
// itself is safe from any thread.

#include <exception>
#include <string>

class MonetizationLogger {
public:
    MonetizationLogger() = delete;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // Two error lines: the message, then the error's trace text (its type and what it says).
    static void LogException(const std::string& message, const std::exception& exception);

    // The trace text LogException sends for an error.
    [[nodiscard]] static std::string TraceText(const std::exception& exception);
};
