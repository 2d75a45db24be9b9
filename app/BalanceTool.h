#pragma once
// `outfit-arena balance`: plays many seeded headless sessions in parallel child processes and
// writes a balance report of the economy:
//
//     outfit-arena balance --sessions N --rounds R [--jobs J] [--seed S] [--bot-watch-ads] [--out DIR]
//
// Session k plays with seed S + k. DIR/balance.json holds the aggregates, DIR/balance.svg their
// charts; a failed session is named by its seed and its folder kept under DIR/sessions/.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

class BalanceTool {
public:
    explicit BalanceTool(CLI::App& parent);

    [[nodiscard]] bool Chosen() const { return command->parsed(); }
    // Runs the sessions with this executable and the given scene data; returns the exit code:
    // 0 when every session finished, 1 when some failed (the report covers the others).
    [[nodiscard]] int Run(const std::filesystem::path& executable,
                          const std::filesystem::path& contentDir) const;

private:
    CLI::App* command;
    int sessions = 100;
    int rounds = 10;
    int jobs = 0;
    std::uint64_t seed = 1;
    bool botWatchAds = false;
    std::string out = ".";
};

} // namespace app
