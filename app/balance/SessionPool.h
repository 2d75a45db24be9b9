#pragma once
// Runs seeded sessions as child processes, at most `jobs` at a time. Each child writes its
// standard output and error into files of its own working folder; a child that fails (exit
// code, signal, missing rounds) is recorded with its seed and its folder is kept for
// inspection, while the others go on. The folders of successful sessions are removed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace balance {

struct SessionResult {
    std::uint64_t seed = 0;
    bool ok = false;
    std::string failure;                // why it failed, one line; empty when ok
    std::filesystem::path kept;         // the failed session's folder
    std::vector<nlohmann::json> rounds; // the normal rounds' summaries, in order
};

class SessionPool {
public:
    // The command line of one session: the program first. `dataDir` is the session's own folder.
    using Command =
        std::function<std::vector<std::string>(std::uint64_t seed, const std::filesystem::path& dataDir)>;
    // Called after each finished session with (finished, failed so far).
    using Progress = std::function<void(int finished, int failed)>;

    SessionPool(Command command, int jobs, std::filesystem::path workDir, int rounds);

    // Runs one session per seed; the results come in the seeds' order.
    [[nodiscard]] std::vector<SessionResult> Run(const std::vector<std::uint64_t>& seeds,
                                                 const Progress& progress);

private:
    struct Running;
    [[nodiscard]] Running Start(std::size_t index, std::uint64_t seed) const;
    [[nodiscard]] SessionResult Collect(const Running& child, int status) const;
    [[nodiscard]] std::filesystem::path FolderOf(std::uint64_t seed) const;

    Command command;
    int jobs;
    std::filesystem::path workDir;
    int rounds;
};

} // namespace balance
