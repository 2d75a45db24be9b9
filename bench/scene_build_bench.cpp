// Building and tearing down the "Gameplay" scene of a normal round, headless (nothing draws):
//   BM_GameplaySceneBuild     the frame that builds the scene from content/ (its objects, their
//                             creation callbacks, the stations made at their containers' start)
//                             as build_us, and its first frame (the round's set-up: opponents,
//                             navigation scan, wheel) as first_frame_us.
//   BM_GameplaySceneTeardown  destroying the engine that holds a built round, as teardown_us.
// Each iteration starts from a fresh engine on a fresh data directory whose record says the
// tutorial is done, so every build is the same one the headless game makes for a normal round.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/shell/GameData.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr float frameStep = 1.0f / 60.0f;

std::filesystem::path FreshDataDir() {
    const auto dir =
        std::filesystem::temp_directory_path() / ("oa-bench-scene-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::Engine engine({dir, 11});
    GameData::Unload();
    GameData::Instance().isTutorial = false;
    GameData::Save();
    engine.Prefs().Save();
    GameData::Unload();
    return dir;
}

std::unique_ptr<engine::Engine> RoundEngine(const std::filesystem::path& dir) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir, 11});
    engine->Module<engine::RenderSettings>().drawsScenes = false; // as the headless game
    GameData::Unload();
    engine::Engine& ref = *engine;
    engine->Scenes().Register(GameplaySceneBuilder::sceneName,
                              [&ref](engine::Scene& scene) { GameplaySceneBuilder::Build(ref, scene); });
    engine->Scenes().LoadScene(GameplaySceneBuilder::sceneName);
    return engine;
}

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_GameplaySceneBuild(benchmark::State& state) {
    const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    double build = 0.0;
    double firstFrame = 0.0;
    for (auto _ : state) {
        const auto dir = FreshDataDir();
        auto engine = RoundEngine(dir);
        const double seconds = SecondsOf([&] { engine->Step(frameStep); });
        firstFrame += SecondsOf([&] { engine->Step(frameStep); });
        state.SetIterationTime(seconds);
        build += seconds;
        engine.reset();
        GameData::Unload();
        std::filesystem::remove_all(dir);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["build_us"] = 1e6 * build / iterations;
    state.counters["first_frame_us"] = 1e6 * firstFrame / iterations;
}
BENCHMARK(BM_GameplaySceneBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GameplaySceneTeardown(benchmark::State& state) {
    const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    double teardown = 0.0;
    for (auto _ : state) {
        const auto dir = FreshDataDir();
        auto engine = RoundEngine(dir);
        engine->Step(frameStep);
        engine->Step(frameStep);
        const double seconds = SecondsOf([&] { engine.reset(); });
        state.SetIterationTime(seconds);
        teardown += seconds;
        GameData::Unload();
        std::filesystem::remove_all(dir);
    }
    state.counters["teardown_us"] = 1e6 * teardown / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameplaySceneTeardown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
