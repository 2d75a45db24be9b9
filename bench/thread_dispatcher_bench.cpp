// The main-thread dispatcher's drain: in a frame with nothing queued (one acquire read, no lock)
// and per queued entry (the lock, the queue and running an empty-bodied callback).

#include "monetization/ads/ThreadDispatcher.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrainWithNothingQueued(benchmark::State& state) {
    ThreadDispatcher::Drain();
    for (auto _ : state) {
        ThreadDispatcher::Drain();
    }
}
BENCHMARK(BM_DrainWithNothingQueued);

void BM_DrainPerEntry(benchmark::State& state) {
    const auto entries = state.range(0);
    int ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t i = 0; i < entries; ++i) {
            ThreadDispatcher::Enqueue([&ran] { ++ran; });
        }
        state.ResumeTiming();
        ThreadDispatcher::Drain();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * entries);
}
// Filling the queue is left out of the time; with few entries the pause itself dominates.
BENCHMARK(BM_DrainPerEntry)->Arg(4096)->Arg(65536);

void BM_EnqueuePerEntry(benchmark::State& state) {
    int queued = 0;
    for (auto _ : state) {
        ThreadDispatcher::Enqueue([] {});
        if (++queued % 4096 == 0) {
            state.PauseTiming();
            ThreadDispatcher::Drain();
            state.ResumeTiming();
        }
    }
    ThreadDispatcher::Drain();
}
BENCHMARK(BM_EnqueuePerEntry);

} // namespace

BENCHMARK_MAIN();
