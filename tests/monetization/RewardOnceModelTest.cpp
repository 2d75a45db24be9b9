// Exactly once, proved on many random sequences: reward events arrive from another thread (as
// both adapters queue them: ThreadDispatcher::Enqueue of AdsManager::InvokeReward), interleaved
// with the game's rewarded and interstitial calls, duplicate events, events with nothing pending,
// and events while no manager exists. Each pending reward action must run at most once, only
// after a reward event, never after it was replaced or cleared, always on the main thread
// inside the dispatcher's drain.

#include "AdsWorld.h"
#include "monetization/ads/ThreadDispatcher.h"

#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

// Queues reward events from its own thread whenever the test asks for some.
class RewardEventThread {
public:
    RewardEventThread() : thread([this] { Run(); }) {}
    ~RewardEventThread() {
        stopping = true;
        thread.join();
    }
    void Raise(int events) { requested += events; }
    void WaitUntilRaised() const {
        while (requested.load() != 0) {
            std::this_thread::yield();
        }
    }
    std::atomic<long long> raised{0};

private:
    void Run() {
        std::minstd_rand jitter(3);
        while (!stopping) {
            if (requested.load() == 0) {
                std::this_thread::yield();
                continue;
            }
            if (jitter() % 3 == 0) {
                std::this_thread::yield();
            }
            raised.fetch_add(1);
            ThreadDispatcher::Enqueue([] {
                if (AdsManager* ads = AdsManager::Instance.Get()) {
                    ads->InvokeReward();
                }
            });
            requested.fetch_sub(1);
        }
    }

    std::atomic<int> requested{0};
    std::atomic<bool> stopping{false};
    std::thread thread;
};

TEST(RewardOnceModelTest, EveryPendingRewardRunsAtMostOnceOnlyAfterARewardEventInTheDrain) {
    constexpr int sequences = 100000;
    adstest::AdsWorld world;
    AdsManager& ads = *world.ads;
    ads.Applovin = nullptr; // the facade alone: shows store the action, events come from the thread
    ads.Admob = nullptr;
    const std::thread::id mainThread = std::this_thread::get_id();
    RewardEventThread events;
    std::mt19937 rng(11);

    int pending = -1; // the model's pending action
    int nextAction = 0;
    long long rewardsRun = 0;
    bool inDrain = false;
    std::vector<int> runs;
    int faults = 0;
    const auto fault = [&faults](bool failed) { faults += failed ? 1 : 0; };
    const auto drain = [&] {
        inDrain = true;
        ThreadDispatcher::Drain();
        inDrain = false;
    };

    for (int sequence = 0; sequence < sequences; ++sequence) {
        const int steps = 1 + static_cast<int>(rng() % 10);
        for (int step = 0; step < steps; ++step) {
            switch (rng() % 6) {
            case 0: { // the game asks for a rewarded video
                const int id = nextAction++;
                runs.push_back(0);
                ads.ShowRewarded(
                    [&, id] {
                        fault(std::this_thread::get_id() != mainThread || !inDrain);
                        fault(pending != id || runs[static_cast<size_t>(id)] != 0);
                        fault(events.raised.load() <= rewardsRun);
                        ++runs[static_cast<size_t>(id)];
                        ++rewardsRun;
                        pending = -1;
                    },
                    "Model");
                pending = id;
                break;
            }
            case 1: // an interstitial request drops the pending action
                ads.ShowInterstitial("Model");
                pending = -1;
                break;
            case 2: // one reward event, or a duplicate pair
            case 3:
                events.Raise(1 + static_cast<int>(rng() % 2));
                break;
            case 4:
                drain();
                break;
            case 5: { // events while no manager exists reach nothing
                events.WaitUntilRaised();
                drain();
                AdsManager::Instance = nullptr;
                events.Raise(2);
                events.WaitUntilRaised();
                drain();
                AdsManager::Instance = &ads;
                break;
            }
            }
        }
        events.WaitUntilRaised();
        drain();
    }
    EXPECT_EQ(faults, 0);
    EXPECT_GT(rewardsRun, sequences / 10) << "the sequences did pay rewards";
}

} // namespace
