/*
 * Checks an address, records the request as traffic and, outside headless mode, starts xdg-open on
 * it without waiting for it to end. The ids of started processes are kept so that later calls and
 * the destructor can collect the finished ones without blocking.
 */
#include "sdk/UrlOpener.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/StandInHost.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace sdk {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The prefix must be given in lower case, since only the text's characters are lowered. The
    // size check keeps std::equal from reading past a short text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == expected;
           });
}

} // namespace

UrlOpener::UrlOpener(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

UrlOpener::~UrlOpener() {
    ReapFinished();
}

bool UrlOpener::IsWebAddress(std::string_view address) {
    const bool web = StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
    const size_t schemeLength = StartsWithNoCase(address, "https://") ? 8 : 7;
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
    });
    return web && clean && address.size() > schemeLength;
}

void UrlOpener::ReapFinished() {
    // With WNOHANG waitpid returns 0 while the child still runs, so those ids stay; finished
    // children and ids it reports an error for are dropped.
    std::erase_if(openers, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool UrlOpener::Open(std::string_view address) {
    const bool accepted = IsWebAddress(address);
    host.Call("android", "openURL", {{"address", address}, {"opened", accepted}});
    if (!accepted) {
        engine::Log::Warning("open address refused (only http and https addresses open): " +
                             std::string(address));
        return false;
    }
    if (host.Mode() == StandInMode::Headless) {
        return true;
    }
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("cannot start xdg-open to open " + argument);
        return false;
    }
    openers.push_back(pid);
    return true;
}

} // namespace sdk
