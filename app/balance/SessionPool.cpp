/*
 * Runs one child process per seed and turns each one's output files into a SessionResult. Run
 * keeps up to `jobs` children alive: Start empties the seed's folder and spawns the command there,
 * and waitpid polling tells when a child has ended. Collect then reads the round summaries, judges
 * the session, and deletes or keeps the folder. Parent and child share no pipe, only the files in
 * that folder, so a child's output is read only after it has ended.
 */
#include "app/balance/SessionPool.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

// POSIX leaves this declaration to the program; Spawn passes it on so that children inherit the
// parent's environment.
extern char** environ;

namespace balance {
namespace {

constexpr auto pollInterval = std::chrono::milliseconds(10);

// Reads the whole file forward and remembers the latest non-empty line, so trailing blank lines
// don't hide the message. A file that can't be opened or has no text gives an empty string.
std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            last = line;
        }
    }
    return last;
}

// Takes the raw status from waitpid. The exit code and the signal number are packed into it, and
// each may be extracted only after its matching WIF test has passed.
std::string Describe(int status) {
    if (WIFEXITED(status)) {
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status));
    }
    return "ended abnormally";
}

// The first argument is used as the program's path as it stands; posix_spawn does not search PATH.
// Throws when the child can't be started.
pid_t Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& out,
            const std::filesystem::path& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens happen in the child, on descriptors 1 and 2, so the parent's own output is
    // untouched.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The pointers borrow the strings in `arguments`, which outlive the call. The cast only
    // satisfies the C signature; the strings aren't changed.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno, so strerror gets `error`.
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(error));
    }
    return pid;
}

} // namespace

struct SessionPool::Running {
    std::size_t index = 0;
    std::uint64_t seed = 0;
    pid_t pid = 0;
};

// At least one job is needed: with 0, Run would never start a child and would loop forever.
SessionPool::SessionPool(Command command, int jobs, std::filesystem::path workDir, int rounds)
    : command(std::move(command)), jobs(std::max(jobs, 1)), workDir(std::move(workDir)), rounds(rounds) {}

// Start and Collect both derive the folder from the seed alone, so the seeds of one run must
// differ or two children would share a folder.
std::filesystem::path SessionPool::FolderOf(std::uint64_t seed) const {
    return workDir / ("seed-" + std::to_string(seed));
}

SessionPool::Running SessionPool::Start(std::size_t index, std::uint64_t seed) const {
    const std::filesystem::path folder = FolderOf(seed);
    // Remains of an earlier run with the same seed go first, so that Collect can't mistake them
    // for this session's.
    std::filesystem::remove_all(folder);
    // Also creates the session folder itself, which must exist before the child opens its output
    // files in it.
    std::filesystem::create_directories(folder / "data");
    const pid_t pid = Spawn(command(seed, folder / "data"), folder / "rounds.jsonl", folder / "log.txt");
    return {index, seed, pid};
}

SessionResult SessionPool::Collect(const Running& child, int status) const {
    const std::filesystem::path folder = FolderOf(child.seed);
    SessionResult result;
    result.seed = child.seed;
    std::ifstream in(folder / "rounds.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, a malformed line yields a discarded value, which is not an object,
        // so it is skipped like other stray output.
        nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
        if (summary.is_object() && !summary.value("tutorial", false)) {
            result.rounds.push_back(std::move(summary));
        }
    }
    // A bad ending outranks missing rounds. A child that exits with 2 gives "exit code 2: " and
    // its last log line; one that exits with 0 after 3 of 5 rounds gives "reported 3 of 5 rounds".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.failure = Describe(status) + ": " + LastLine(folder / "log.txt");
    } else if (static_cast<int>(result.rounds.size()) != rounds) {
        result.failure =
            "reported " + std::to_string(result.rounds.size()) + " of " + std::to_string(rounds) + " rounds";
    }
    result.ok = result.failure.empty();
    if (result.ok) {
        std::filesystem::remove_all(folder);
    } else {
        result.kept = folder;
    }
    return result;
}

std::vector<SessionResult> SessionPool::Run(const std::vector<std::uint64_t>& seeds,
                                            const Progress& progress) {
    // Sized up front so that each child can fill its own slot in whatever order the children end.
    std::vector<SessionResult> results(seeds.size());
    std::vector<Running> running;
    std::size_t next = 0;
    int finished = 0;
    int failed = 0;
    while (next < seeds.size() || !running.empty()) {
        while (next < seeds.size() && static_cast<int>(running.size()) < jobs) {
            running.push_back(Start(next, seeds[next]));
            ++next;
        }
        bool reaped = false;
        for (auto child = running.begin(); child != running.end();) {
            int status = 0;
            // WNOHANG makes waitpid return 0 at once while the child still runs, so one slow
            // session doesn't hold up the others.
            if (waitpid(child->pid, &status, WNOHANG) != child->pid) {
                ++child;
                continue;
            }
            results[child->index] = Collect(*child, status);
            failed += results[child->index].ok ? 0 : 1;
            ++finished;
            reaped = true;
            // erase returns the next child, so the iterator moves on by itself only in the branch
            // above. `child` must not be used for the old entry after this.
            child = running.erase(child);
            if (progress) {
                progress(finished, failed);
            }
        }
        // After a reaped child a slot is free, so the loop refills it at once; it sleeps only when
        // a whole sweep found nothing.
        if (!reaped) {
            std::this_thread::sleep_for(pollInterval);
        }
    }
    return results;
}

} // namespace balance
