// The cost of one engine frame with 1,000 objects that each run a small per-frame component.

#include "engine/Engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { transform().Rotate({0.0f, 90.0f * engine::Time::deltaTime(), 0.0f}); }
};

void BM_FrameLoop(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("oa-bench-" + std::to_string(::getpid()));
    {
        engine::Engine engine({dir, 1});
        const auto count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            engine.CreateGameObject("spinner").AddComponent<Spinner>();
        }
        for (auto _ : state) {
            engine.Step(1.0f / 60.0f);
        }
        state.SetItemsProcessed(state.iterations() * count);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
