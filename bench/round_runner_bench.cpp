// The headless round runner: the whole game with the bot at the controls, at fixed 1/60 s
// frames, as `outfit-arena --headless --rounds N` plays it.
//   BM_NormalRound      game seconds simulated per wall second over one normal round (from its
//                       scene load to its saved results), reported as game_s_per_wall_s.
//   BM_TenRoundSession  peak resident memory of a process that plays the tutorial and ten
//                       rounds (a child process, so nothing else counts), as peak_rss_MiB.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameScenes.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/SessionRunner.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr float frameStep = 1.0f / 60.0f;
constexpr long long frameLimit = 60LL * 60 * 60;

std::filesystem::path FreshDataDir(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("oa-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// Plays a session on `dataDir`; returns false when it did not finish within the frame limit.
// `onFrame` sees every frame after the first.
template <class OnFrame> bool PlaySession(const std::filesystem::path& dataDir, int rounds, OnFrame onFrame) {
    engine::Engine engine({dataDir, 11});
    GameData::Unload();
    RegisterGameScenes(engine);
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(engine, BotOptions{});
    const engine::Handle<SessionRunner> session =
        AttachSession(*bot, SessionOptions{rounds, false, false}, nullptr);
    engine.Scenes().LoadScene(FirstSceneName());
    for (long long frame = 0; frame < frameLimit; ++frame) {
        engine.Step(frameStep);
        onFrame();
        if (session->Finished()) {
            GameData::Unload();
            return true;
        }
    }
    GameData::Unload();
    return false;
}

void BM_NormalRound(benchmark::State& state) {
    const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    double gameSeconds = 0.0;
    for (auto _ : state) {
        const auto dir = FreshDataDir("round");
        {
            // The tutorial first, untimed, so that the timed round is a normal one.
            engine::Engine engine({dir, 11});
            GameData::Unload();
            GameData::Instance().isTutorial = false;
            GameData::Save();
            engine.Prefs().Save();
            GameData::Unload();
        }
        long long roundFrames = 0;
        std::chrono::steady_clock::duration inRound{};
        auto frameStart = std::chrono::steady_clock::now();
        const bool finished = PlaySession(dir, 1, [&] {
            const auto now = std::chrono::steady_clock::now();
            if (const GameplayHandler* round = GameplayHandler::instance.Get(); round) {
                ++roundFrames;
                inRound += now - frameStart;
            }
            frameStart = now;
        });
        if (!finished) {
            state.SkipWithError("the round did not finish");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(inRound).count());
        gameSeconds += static_cast<double>(roundFrames) * frameStep;
        std::filesystem::remove_all(dir);
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_round"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NormalRound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TenRoundSession(benchmark::State& state) {
    for (auto _ : state) {
        const auto dir = FreshDataDir("session");
        const pid_t child = ::fork();
        if (child == 0) {
            const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
            ::_exit(PlaySession(dir, 10, [] {}) ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        std::filesystem::remove_all(dir);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the session did not finish");
            break;
        }
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    }
}
BENCHMARK(BM_TenRoundSession)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
