/*
 * Answers a request to open the network settings from the configuration, or by starting a desktop
 * program in window mode, and logs the outcome. Started programs run on by themselves; their
 * process ids are kept only so that finished ones can be reaped, at the next start and at
 * destruction.
 */
#include "sdk/NetworkSettings.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <array>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace sdk {

NetworkSettings::NetworkSettings(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

NetworkSettings::~NetworkSettings() {
    ReapFinished();
}

void NetworkSettings::ReapFinished() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so only those ids stay; an
    // exited child or an error drops the id.
    std::erase_if(programs, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool NetworkSettings::Open() {
    const std::string answer = host.Config().Value("network.settings").get<std::string>();
    bool opened = answer == "opens";
    if (answer == "system") {
        opened = host.Mode() == StandInMode::Window && StartDesktopSettings();
    }
    host.Call("android", "openNetworkSettings", {{"opened", opened}});
    return opened;
}

// Fixed programs with fixed arguments: nothing from outside decides what is started.
bool NetworkSettings::StartDesktopSettings() {
    ReapFinished();
    const std::array<std::vector<std::string>, 2> candidates{{
        {"gnome-control-center", "network"},
        {"nm-connection-editor"},
    }};
    // Copied by value because argv needs writable char pointers, which point into these strings
    // during the spawn.
    for (auto words : candidates) {
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
            programs.push_back(pid);
            return true;
        }
    }
    return false;
}

} // namespace sdk
