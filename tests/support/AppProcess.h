#pragma once
// Runs the outfit-arena binary as a user would. ctest names the binary in OA_APP; a test
// that needs it skips when run by hand without it.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace testsupport {

struct AppOutcome {
    int exitCode = -1;
    std::string output;
};

// The binary, or empty when OA_APP is not set.
inline std::string AppBinary() {
    const char* app = std::getenv("OA_APP");
    return app ? app : "";
}

// Runs `binary arguments`; the output holds standard output, and standard error too when asked.
inline AppOutcome RunApp(const std::string& binary, const std::string& arguments, bool withStderr = true) {
    const std::string command = "'" + binary + "' " + arguments + (withStderr ? " 2>&1" : " 2>/dev/null");
    AppOutcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

} // namespace testsupport
