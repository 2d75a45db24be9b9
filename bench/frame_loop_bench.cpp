// The cost of one engine frame with 1,000 objects that each carry a small per-frame component.
//   BM_FrameLoop/N          all N objects active
//   BM_FrameLoopActive/N/A  N objects of which only the first A are active (the rest are set
//                           inactive, as a wardrobe's pieces wait), so the frame should cost
//                           what the A active ones do
//   BM_FrameLoopEngineOnly/N/A  the same with an Update that does nothing: what the engine
//                           itself spends per frame and per active component

#include "engine/Engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { transform().Rotate({0.0f, 90.0f * engine::Time::deltaTime(), 0.0f}); }
};

class Idler : public engine::Component {
public:
    void Update() override { benchmark::ClobberMemory(); }
};

template <class Behaviour> void RunFrames(benchmark::State& state, int count, int active) {
    const auto dir = std::filesystem::temp_directory_path() / ("oa-bench-" + std::to_string(::getpid()));
    {
        engine::Engine engine({dir, 1});
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = engine.CreateGameObject("spinner");
            object.AddComponent<Behaviour>();
            object.SetActive(i < active);
        }
        for (auto _ : state) {
            engine.Step(1.0f / 60.0f);
        }
        state.SetItemsProcessed(state.iterations() * active);
    }
    std::filesystem::remove_all(dir);
}

void BM_FrameLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    RunFrames<Spinner>(state, count, count);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameLoopActive(benchmark::State& state) {
    RunFrames<Spinner>(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_FrameLoopActive)->Args({1000, 100})->Unit(benchmark::kMicrosecond);

void BM_FrameLoopEngineOnly(benchmark::State& state) {
    RunFrames<Idler>(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_FrameLoopEngineOnly)->Args({1000, 100})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
