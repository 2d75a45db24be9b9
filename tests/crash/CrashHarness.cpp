// crash-harness: plays the game headless in child processes and kills them with SIGKILL at random
// moments across its saves and log appends, checking every file of the data folder after each
// kill (see SaveChecker). Several lanes run side by side, each on its own data folder, which now
// and then starts empty again so first-launch saves are hit too. Prints kills, faults and files
// checked; exits 1 when a fault was found.

#include "crash/KilledRun.h"
#include "crash/SaveChecker.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct HarnessOptions {
    std::string app;
    fs::path work;
    int kills = 300;
    int lanes = 1;
    int mostChanges = 25; // the kill lands after 1..mostChanges changes in the folder
    int freshEvery = 20;  // on average, every this many kills a lane starts from an empty folder
    unsigned long long seed = 1;
};

struct Totals {
    std::atomic<int> started{0}; // runs taken from the budget, so the lanes stop at the count
    std::atomic<int> kills{0};
    std::atomic<std::int64_t> faults{0};
    std::atomic<std::int64_t> filesChecked{0};
    std::atomic<std::int64_t> tornLines{0};
    std::atomic<int> cleanExits{0};
    std::mutex printing;
};

void StartEmpty(const fs::path& folder, crash::SaveChecker& checker) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    checker.Forget();
}

void Report(Totals& totals, int kill, const std::vector<std::string>& faults) {
    totals.faults += static_cast<std::int64_t>(faults.size());
    const std::lock_guard lock(totals.printing);
    for (const std::string& fault : faults) {
        std::cout << "fault after kill " << kill << ": " << fault << "\n";
    }
    // A long run shows how far it got.
    if (kill % 1000 == 0) {
        std::cout << kill << " kills, " << totals.faults << " faults so far" << std::endl;
    }
}

void RunLane(const HarnessOptions& options, int lane, Totals& totals) {
    const fs::path folder = options.work / ("lane-" + std::to_string(lane));
    std::mt19937_64 random(options.seed * 1000 + static_cast<unsigned long long>(lane));
    std::uniform_int_distribution<int> changes(1, options.mostChanges);
    std::uniform_int_distribution<int> microseconds(0, 2000);
    std::uniform_int_distribution<int> fresh(1, options.freshEvery);
    crash::SaveChecker checker(folder);
    StartEmpty(folder, checker);
    std::int64_t checkedBefore = 0;
    std::int64_t tornBefore = 0;
    while (totals.started++ < options.kills) {
        const crash::KilledRunOptions run{options.app, folder, random(), changes(random),
                                          microseconds(random)};
        const crash::KilledRunResult result = crash::RunAndKill(run);
        if (result.end == crash::KilledRunResult::End::ExitedCleanly) {
            ++totals.cleanExits;
            --totals.started;
            continue;
        }
        const int kill = ++totals.kills;
        std::vector<std::string> faults = checker.Check();
        if (result.end == crash::KilledRunResult::End::Failed) {
            faults.push_back(result.why);
        }
        totals.filesChecked += checker.FilesChecked() - checkedBefore;
        totals.tornLines += checker.TornLines() - tornBefore;
        checkedBefore = checker.FilesChecked();
        tornBefore = checker.TornLines();
        Report(totals, kill, faults);
        if (!faults.empty() || fresh(random) == 1) {
            StartEmpty(folder, checker);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    HarnessOptions options;
    CLI::App cli{"Kills the headless game across its saves and checks every file after each kill"};
    cli.add_option("--app", options.app, "The outfit-arena binary")->required()->check(CLI::ExistingFile);
    cli.add_option("--work", options.work, "A scratch folder for the lanes' data folders")->required();
    cli.add_option("--kills", options.kills, "How many kills in all")->check(CLI::Range(1, 100'000'000));
    cli.add_option("--lanes", options.lanes, "Games killed side by side")->check(CLI::Range(1, 64));
    cli.add_option("--most-changes", options.mostChanges, "Kill after 1 to this many changes in the folder")
        ->check(CLI::Range(1, 10'000));
    cli.add_option("--fresh-every", options.freshEvery, "Start from an empty folder about every N kills")
        ->check(CLI::Range(1, 1'000'000));
    cli.add_option("--seed", options.seed, "Seed of the kill moments and the games' seeds");
    CLI11_PARSE(cli, argc, argv);

    Totals totals;
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < options.lanes; ++lane) {
        lanes.emplace_back(RunLane, std::cref(options), lane, std::ref(totals));
    }
    for (std::thread& lane : lanes) {
        lane.join();
    }
    fs::remove_all(options.work);
    std::cout << "crash harness: " << totals.kills << " kills, " << totals.faults << " faults, "
              << totals.filesChecked << " files checked (" << totals.tornLines << " torn last lines skipped, "
              << totals.cleanExits << " games ended before their kill)\n";
    return totals.faults == 0 ? 0 : 1;
}
