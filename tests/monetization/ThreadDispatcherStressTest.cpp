// Producers on many threads against drains on the main thread: every entry runs once, on the
// main thread, in its producer's order. Run under the tsan preset as well.

#include "engine/Engine.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "support/TempDir.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// With six producers this makes 600,000 entries in one run.
constexpr int entriesPerProducer = 100'000;

class ThreadedDispatcherStressTest : public ::testing::TestWithParam<int> {};

TEST_P(ThreadedDispatcherStressTest, NoEntryIsLostOrDuplicatedAndEachProducerKeepsItsOrder) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};
    ThreadDispatcher::Initialize();
    const int producers = GetParam();
    // Plain ints without a lock, because only the queued entries touch them and those must run on
    // the main thread. An entry run elsewhere would be a data race that tsan can report.
    std::vector<int> next(producers, 0); // main thread only
    std::atomic<int> outOfOrder{0};
    std::atomic<int> producersDone{0};
    std::atomic<long long> ranTotal{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < entriesPerProducer; ++i) {
                ThreadDispatcher::Enqueue([&next, &outOfOrder, &ranTotal, p, i] {
                    // Catches repeats as well as gaps: if entry 5 ran twice, next[p] would already
                    // be 6 the second time.
                    if (next[p] != i) {
                        outOfOrder.fetch_add(1, std::memory_order_relaxed);
                    }
                    // Set from i rather than incremented, so a single gap is counted once and not
                    // again for every later entry.
                    next[p] = i + 1;
                    ranTotal.fetch_add(1, std::memory_order_relaxed);
                });
            }
            producersDone.fetch_add(1);
        });
    }
    const long long total = static_cast<long long>(producers) * entriesPerProducer;
    // Steps while the producers are still queueing, so drains and enqueues overlap, and goes on
    // until the last entry has run.
    while (producersDone.load() < producers || ranTotal.load() < total) {
        engine.Step(1.0f / 60.0f);
    }
    for (auto& thread : threads) {
        thread.join();
    }
    engine.Step(1.0f / 60.0f); // nothing more may run
    EXPECT_EQ(ranTotal.load(), total);
    EXPECT_EQ(outOfOrder.load(), 0);
    for (int p = 0; p < producers; ++p) {
        EXPECT_EQ(next[p], entriesPerProducer) << "producer " << p;
    }
}

// The end of Range is exclusive: one to six producers.
INSTANTIATE_TEST_SUITE_P(Producers, ThreadedDispatcherStressTest, ::testing::Range(1, 7));

} // namespace
