// The headless round runner: the whole game with the bot at the controls, at fixed 1/60 s
// frames, as `outfit-arena --headless --rounds N` plays it.
//   BM_NormalRound      one normal round, from the frame that builds its scene to its saved
//                       results: us_per_frame is the mean wall time over all of its frames,
//                       play_us_per_frame the mean over the frames in which the player has
//                       control, slowest_frame_us the slowest frame of any iteration, and
//                       game_s_per_wall_s the game seconds simulated per wall second.
//                       cpu_us_per_frame and play_cpu_us_per_frame are the same means in the
//                       thread's processor time, which time spent waiting for a busy core
//                       does not inflate. With the argument 0 the ads are removed (no banner,
//                       interstitial or app-open ad), with 1 they are on; frames behind a
//                       full-screen ad run no game frame and count neither as game time nor
//                       as wall time. Each run first plays one untimed round, so that the
//                       process's one-time first touch of its code and content is not spread
//                       over the timed rounds; its slowest frame is cold_round_slowest_frame_us.
//   BM_TenRoundSession  peak resident memory of a process that plays the tutorial and ten
//                       rounds (a child process, so nothing else counts), as peak_rss_MiB.
//                       game_peak_rss_MiB is the same session played by the built game in a
//                       process of its own (`outfit-arena --headless --rounds 10`), which
//                       inherits nothing from this one; -1 when it failed, absent when the
//                       game is not built beside the benchmarks.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/GameScenes.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/SessionRunner.h"
#include "game/round/GameplayHandler.h"
#include "game/round/RoundPhase.h"
#include "game/shell/GameData.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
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
    engine.Module<engine::RenderSettings>().drawsScenes = false; // as the headless app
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

// Wall time of the round's frames, all of them and those of play.
struct RoundFrameTimes {
    long long frames = 0;
    long long playFrames = 0;
    double seconds = 0.0;
    double playSeconds = 0.0;
    double slowestSeconds = 0.0;
    double cpuSeconds = 0.0;
    double playCpuSeconds = 0.0;

    void Add(double frameSeconds, bool inPlay) {
        ++frames;
        seconds += frameSeconds;
        slowestSeconds = std::max(slowestSeconds, frameSeconds);
        if (inPlay) {
            ++playFrames;
            playSeconds += frameSeconds;
        }
    }
    void Add(const RoundFrameTimes& round) {
        frames += round.frames;
        playFrames += round.playFrames;
        seconds += round.seconds;
        playSeconds += round.playSeconds;
        cpuSeconds += round.cpuSeconds;
        playCpuSeconds += round.playCpuSeconds;
        slowestSeconds = std::max(slowestSeconds, round.slowestSeconds);
    }
};

double ThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The thread's processor time split by what the frames were: reading that clock is a system
// call costing about a microsecond, so it is read only when the kind of frame changes (a few
// times a round), not every frame. The frame at a change is counted with the kind before it.
class CpuTimeByKind {
public:
    enum Kind { Uncounted, Round, Play, kindCount };

    void Frame(Kind kind) {
        if (kind != current) {
            Close();
            current = kind;
        }
    }
    void Close() {
        const double now = ThreadCpuSeconds();
        seconds[current] += now - start;
        start = now;
    }
    void AddTo(RoundFrameTimes& round) const {
        round.cpuSeconds += seconds[Round] + seconds[Play];
        round.playCpuSeconds += seconds[Play];
    }

private:
    Kind current = Uncounted;
    double start = ThreadCpuSeconds();
    double seconds[kindCount] = {};
};

void WriteTutorialDone(const std::filesystem::path& dir, bool adsOn) {
    engine::Engine engine({dir, 11});
    GameData::Unload();
    GameData::Instance().isTutorial = false;
    GameData::Save();
    engine.Prefs().SetInt("RemoveAds", adsOn ? 0 : 1);
    engine.Prefs().Save();
    GameData::Unload();
}

// One normal round in a fresh data folder, timed frame by frame; nullopt when it did not finish.
std::optional<RoundFrameTimes> PlayTimedRound(bool adsOn) {
    const auto dir = FreshDataDir("round");
    WriteTutorialDone(dir, adsOn); // untimed, so that the timed round is a normal one
    RoundFrameTimes round;
    CpuTimeByKind cpu;
    auto frameStart = std::chrono::steady_clock::now();
    const bool finished = PlaySession(dir, 1, [&] {
        const auto now = std::chrono::steady_clock::now();
        const bool behindAnAd = engine::Engine::Current().IsApplicationPauseHeld();
        if (const GameplayHandler* handler = GameplayHandler::instance.Get(); handler && !behindAnAd) {
            const bool inPlay = handler->Phase() == RoundPhase::Play;
            round.Add(std::chrono::duration<double>(now - frameStart).count(), inPlay);
            cpu.Frame(inPlay ? CpuTimeByKind::Play : CpuTimeByKind::Round);
        } else {
            cpu.Frame(CpuTimeByKind::Uncounted);
        }
        frameStart = now;
    });
    cpu.Close();
    cpu.AddTo(round);
    std::filesystem::remove_all(dir);
    return finished ? std::optional(round) : std::nullopt;
}

void BM_NormalRound(benchmark::State& state) {
    const bool adsOn = state.range(0) != 0;
    const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    // The process's first round also pays for its first touch of the code and the content
    // files (about 12 ms in its first frame); that one-time cost is reported on its own, and
    // the timed rounds are the ones a running game plays after it.
    const std::optional<RoundFrameTimes> coldRound = PlayTimedRound(adsOn);
    if (!coldRound) {
        state.SkipWithError("the warm-up round did not finish");
        return;
    }
    RoundFrameTimes all;
    for (auto _ : state) {
        const std::optional<RoundFrameTimes> round = PlayTimedRound(adsOn);
        if (!round) {
            state.SkipWithError("the round did not finish");
            break;
        }
        state.SetIterationTime(round->seconds);
        all.Add(*round);
    }
    state.counters["cold_round_slowest_frame_us"] = 1e6 * coldRound->slowestSeconds;
    const double gameSeconds = static_cast<double>(all.frames) * frameStep;
    state.counters["us_per_frame"] = 1e6 * all.seconds / static_cast<double>(std::max(all.frames, 1LL));
    state.counters["play_us_per_frame"] =
        1e6 * all.playSeconds / static_cast<double>(std::max(all.playFrames, 1LL));
    state.counters["slowest_frame_us"] = 1e6 * all.slowestSeconds;
    state.counters["cpu_us_per_frame"] =
        1e6 * all.cpuSeconds / static_cast<double>(std::max(all.frames, 1LL));
    state.counters["play_cpu_us_per_frame"] =
        1e6 * all.playCpuSeconds / static_cast<double>(std::max(all.playFrames, 1LL));
    state.counters["frames_per_round"] =
        benchmark::Counter(static_cast<double>(all.frames), benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_wall_s"] = gameSeconds / std::max(all.seconds, 1e-12);
}
BENCHMARK(BM_NormalRound)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The game executable of this build tree (bench/ and app/ are siblings), or empty.
std::filesystem::path BuiltGame() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto game = self.parent_path().parent_path() / "app" / "outfit-arena";
    return !error && std::filesystem::is_regular_file(game, error) ? game : std::filesystem::path();
}

// Waits for the child; its peak resident memory in MiB, or a negative number when it failed.
double PeakMiBOf(pid_t child) {
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

// The same session in a fresh process of the game itself (`outfit-arena --headless --rounds 10`),
// which starts from nothing instead of from a copy of this benchmark process, and also runs the
// outside-service stand-ins.
double GameSessionPeakMiB(const std::filesystem::path& game, const std::filesystem::path& dir) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
        (void)quiet;
        ::execl(game.c_str(), game.c_str(), "--headless", "--rounds", "10", "--seed", "11", "--data-dir",
                dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return PeakMiBOf(child);
}

void BM_TenRoundSession(benchmark::State& state) {
    const std::filesystem::path game = BuiltGame();
    for (auto _ : state) {
        const auto dir = FreshDataDir("session");
        const pid_t child = ::fork();
        if (child == 0) {
            const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
            ::_exit(PlaySession(dir, 10, [] {}) ? 0 : 1);
        }
        const double peak = PeakMiBOf(child);
        std::filesystem::remove_all(dir);
        if (peak < 0.0) {
            state.SkipWithError("the session did not finish");
            break;
        }
        state.counters["peak_rss_MiB"] = peak;
        if (!game.empty()) {
            const auto gameDir = FreshDataDir("game-session");
            state.counters["game_peak_rss_MiB"] = GameSessionPeakMiB(game, gameDir);
            std::filesystem::remove_all(gameDir);
        }
    }
}
BENCHMARK(BM_TenRoundSession)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
