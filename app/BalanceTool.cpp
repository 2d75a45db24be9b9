/*
 * Turns the parsed options into a batch of headless child runs and writes the outcome as a JSON
 * report, a chart and a console summary. The constructor binds the options to the members and
 * Run() reads them, so parsing has to happen in between. Run() gives the session pool a
 * command-line builder and a list of seeds, and builds one report object from the results. The
 * files, the failure messages and the headline are all drawn from that object, so they show the
 * same figures.
 */
#include "app/BalanceTool.h"

#include "app/balance/BalanceChart.h"
#include "app/balance/BalanceReport.h"
#include "app/balance/ProgressBar.h"
#include "app/balance/SessionPool.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

namespace app {
namespace {

// Replaces the file's content or throws. A failed open and a failed write both leave the stream in
// a failed state, so one check covers both. The flush must come first, because text still in the
// buffer has not reached the disk and could fail later unnoticed.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    stream.flush();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Takes a fraction, not a percentage: 0.473 gives "47.3%".
std::string Percent(double share) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", share * 100.0);
    return buffer;
}

void PrintHeadline(const nlohmann::ordered_json& report, const std::filesystem::path& dir) {
    const auto& perRound = report.at("perRound");
    const auto& median = report.at("perSession").at("roundsToFirstWin").at("median");
    std::cout << "balance: " << report.at("completed").get<int>() << " of "
              << report.at("sessions").get<int>() << " sessions of " << report.at("rounds").get<int>()
              << " rounds in " << balance::ProgressBar::Duration(report.at("seconds").get<double>())
              << " with " << report.at("jobs").get<int>() << " jobs\n";
    // back() needs at least one entry, so a report without rounds skips this line. A null median
    // is printed as a lower bound: with 10 entries in perRound it reads "more than 10".
    if (!perRound.empty()) {
        std::cout << "balance: win rate after " << perRound.size() << " rounds "
                  << Percent(perRound.back().at("cumulativeWinRate").get<double>())
                  << ", median rounds to the first win "
                  << (median.is_null() ? "more than " + std::to_string(perRound.size()) : median.dump())
                  << "\n";
    }
    std::cout << "balance: " << (dir / "balance.json").string() << ", " << (dir / "balance.svg").string()
              << std::endl;
}

} // namespace

BalanceTool::BalanceTool(CLI::App& parent) {
    command = parent.add_subcommand("balance",
                                    "Play many seeded headless sessions in parallel and report the economy");
    command->add_option("--sessions", sessions, "Sessions to play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command->add_option("--rounds", rounds, "Normal rounds per session (after the tutorial)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // No default is captured here: the member's 0, which the check refuses from a user, means "not
    // given" and makes Run() choose the number.
    command->add_option("--jobs", jobs, "Sessions at a time (default: the number of cores)")
        ->check(CLI::PositiveNumber);
    command->add_option("--seed", seed, "Seed of the first session; session k plays with seed + k")
        ->capture_default_str();
    command->add_flag("--bot-watch-ads", botWatchAds, "The bot takes the rewarded offers");
    command->add_option("--out", out, "Folder for balance.json and balance.svg")->capture_default_str();
}

int BalanceTool::Run(const std::filesystem::path& executable, const std::filesystem::path& contentDir) const {
    const std::filesystem::path dir(out);
    const std::filesystem::path work = dir / "sessions";
    // Also creates the output folder, as the parent of this one; writing the report below relies
    // on that.
    std::filesystem::create_directories(work);
    // hardware_concurrency() may return 0 when the count is unknown, so at least one worker is
    // forced.
    const int workers = jobs > 0 ? jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const bool watchAds = botWatchAds;
    const int played = rounds;
    balance::SessionPool pool(
        [&](std::uint64_t sessionSeed, const std::filesystem::path& dataDir) {
            std::vector<std::string> line{
                executable.string(),    "--headless",     "--rounds",
                std::to_string(played), "--seed",         std::to_string(sessionSeed),
                "--data-dir",           dataDir.string(), "--content-dir",
                contentDir.string()};
            if (watchAds) {
                line.emplace_back("--bot-watch-ads");
            }
            return line;
        },
        workers, work, played);
    std::vector<std::uint64_t> seeds;
    for (int index = 0; index < sessions; ++index) {
        // With --seed 5 and three sessions the seeds are 5, 6 and 7.
        seeds.push_back(seed + static_cast<std::uint64_t>(index));
    }
    // The bar is given stderr, which keeps it out of the headline on stdout.
    balance::ProgressBar bar(sessions, stderr);
    const auto started = std::chrono::steady_clock::now();
    const auto results = pool.Run(seeds, [&](int finished, int failed) { bar.Update(finished, failed); });
    bar.Finish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto report = balance::BalanceReport::Build(results, {played, workers, seed, watchAds, seconds});
    WriteFile(dir / "balance.json", report.dump(2) + "\n");
    WriteFile(dir / "balance.svg", balance::BalanceChart::Render(report));
    // remove() refuses a folder that is not empty; the error code overload keeps that refusal from
    // throwing and ending the run.
    std::error_code ignored;
    std::filesystem::remove(work, ignored); // only when no failed session was kept in it
    for (const auto& failure : report.at("failed")) {
        std::cerr << "balance: the session with seed " << failure.at("seed").get<std::uint64_t>()
                  << " failed (" << failure.at("reason").get<std::string>() << "); kept in "
                  << failure.at("kept").get<std::string>() << "\n";
    }
    PrintHeadline(report, dir);
    return report.at("failed").empty() ? 0 : 1;
}

} // namespace app
