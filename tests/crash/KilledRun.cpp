/*
 * Runs the game as a child process, counts inotify events in its data folder, ends it with SIGKILL
 * and turns the wait status into a result. RunAndKill opens the watch before it spawns the child,
 * so changes made right at startup are already queued when WaitFor begins to count. The child is
 * reaped only by the waitpid near the end; until then Ended peeks at its state without consuming
 * it, which keeps the pid valid for the kill.
 */
#include "crash/KilledRun.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace crash {
namespace {

// A game that does not touch its folder for this long is killed anyway: the wait only guards
// against a child that hangs.
constexpr int quietLimitMs = 20'000;

// Whether the child has ended, leaving it to be reaped later.
bool Ended(pid_t child) {
    // Zeroed because waitid with WNOHANG also returns 0 when nothing has ended; si_pid then stays
    // 0 and cannot match the child.
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child;
}

class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder)
        : fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        constexpr std::uint32_t changes =
            IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO;
        ::inotify_add_watch(fd, folder.c_str(), changes);
    }
    ~FolderWatch() { ::close(fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Waits until `count` changes happened or the child ended; false when the folder stayed quiet.
    bool WaitFor(int count, pid_t child) {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        while (count > 0) {
            pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
            // The limit starts anew with every poll, so it bounds the silence between two changes
            // and not the whole run.
            if (::poll(&ready, 1, quietLimitMs) <= 0) {
                return false;
            }
            const ssize_t length = ::read(fd, buffer.data(), buffer.size());
            // One read can return several events of different lengths, as each is followed by len
            // bytes of name. With count 3 and two events in the buffer, count falls to 1 and the
            // outer loop polls again.
            for (ssize_t offset = 0; offset < length && count > 0; --count) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            if (Ended(child)) {
                return true;
            }
        }
        return true;
    }

private:
    int fd;
};

pid_t StartGame(const KilledRunOptions& options) {
    const std::string seed = std::to_string(options.seed);
    const std::string dataDir = options.dataDir.string();
    std::vector<std::string> arguments = {options.app, "--headless", "--rounds",   "1000",
                                          "--seed",    seed,         "--data-dir", dataDir};
    // These pointers lead into the strings of arguments, so that vector must stay alive and
    // unchanged until posix_spawn returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (::posix_spawn(&child, options.app.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

} // namespace

KilledRunResult RunAndKill(const KilledRunOptions& options) {
    FolderWatch watch(options.dataDir);
    const pid_t child = StartGame(options);
    if (child < 0) {
        return {KilledRunResult::End::Failed, "cannot start " + options.app};
    }
    (void)watch.WaitFor(options.changesBeforeKill, child);
    ::usleep(static_cast<useconds_t>(options.extraMicroseconds));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child may have ended by itself before the kill. It is then still unreaped, the signal
    // changes nothing and status tells the real end, so Killed means that SIGKILL did it.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return {KilledRunResult::End::Killed, {}};
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return {KilledRunResult::End::ExitedCleanly, {}};
    }
    const std::string how = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                              : "died of signal " + std::to_string(WTERMSIG(status));
    return {KilledRunResult::End::Failed, "the game " + how + " by itself"};
}

} // namespace crash
