/*
 * Checks how callbacks queued on any thread are run by the dispatcher on the main thread when the
 * engine steps a frame. Most tests share a fixture that creates the dispatcher first; they queue
 * callbacks that append to one list, step a single frame and compare the list, so both order and
 * thread show in the result. Failures inside callbacks are checked through the files the engine's
 * directory receives. The lifetime tests build their own engine, because they need to queue work
 * while no active dispatcher exists.
 */
#include "monetization/ads/ThreadDispatcher.h"

#include "engine/Engine.h"
#include "monetization/ads/AdConstants.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Records what ran and on which thread, and where in the frame.
class Recorder : public engine::Component {
public:
    // Not owned, and must be set before the first frame, as LateUpdate() uses it unchecked.
    std::vector<std::string>* order = nullptr;

protected:
    void LateUpdate() override { order->push_back("LateUpdate"); }
};

class ThreadDispatcherTest : public ::testing::Test {
protected:
    // Declared before the engine, which takes its path, and therefore removed only after the
    // engine is gone.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};
    std::vector<std::string> ran;
    const std::thread::id mainThread = std::this_thread::get_id();

    void SetUp() override { ThreadDispatcher::Initialize(); }

    // The thread is compared when the callback runs, not when it is made. A callback run on a
    // wrong thread leaves "callback off main" in the list and so fails the comparison.
    std::function<void()> Note(std::string what) {
        return [this, what] {
            ran.push_back(what + (std::this_thread::get_id() == mainThread ? "" : " off main"));
        };
    }
    void Frame() { engine.Step(1.0f / 60.0f); }
};

TEST_F(ThreadDispatcherTest, ACallbackFromAnotherThreadRunsOnTheMainThreadAfterTheFramesUpdates) {
    auto& recorder = engine.CreateGameObject("recorder").AddComponent<Recorder>();
    recorder.order = &ran;
    // Joined before the frame, so the entry is certainly queued and its thread has already ended
    // when it runs.
    std::thread([this] { ThreadDispatcher::Enqueue(Note("callback")); }).join();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"LateUpdate", "callback"}));
}

TEST_F(ThreadDispatcherTest, CallbacksRunInQueueOrderInOneDrain) {
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) {
        ThreadDispatcher::Enqueue(Note(std::to_string(i)));
        expected.push_back(std::to_string(i));
    }
    Frame();
    EXPECT_EQ(ran, expected);
}

TEST_F(ThreadDispatcherTest, ACallbackQueuedByACallbackRunsInTheSameDrainBehindTheWaitingOnes) {
    // Enqueue has to work from inside a running callback. The new entry goes to the end of the
    // queue, behind "second", yet still runs before the frame is over.
    ThreadDispatcher::Enqueue([this] {
        ran.push_back("first");
        ThreadDispatcher::Enqueue(Note("queued by first"));
    });
    ThreadDispatcher::Enqueue(Note("second"));
    ThreadDispatcher::Enqueue(nullptr); // an empty callback is skipped
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued by first"}));
}

TEST_F(ThreadDispatcherTest, AFailingCallbackIsReportedWithLogsOffAndTheRestStillRun) {
    ThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
    ThreadDispatcher::Enqueue(Note("after"));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    const auto traffic = Lines(dir.Path() / "sdk-traffic.jsonl");
    // One failure gives exactly one line, and the callback that succeeds adds none.
    ASSERT_EQ(traffic.size(), 1u);
    const auto report = nlohmann::json::parse(traffic[0]);
    EXPECT_EQ(report["call"], "reportError");
    EXPECT_EQ(report["message"], "Dispatcher");
    EXPECT_EQ(report["error"], "std::runtime_error: boom");
}

TEST_F(ThreadDispatcherTest, AFailingCallbackIsLoggedWithItsTraceWithLogsOn) {
    // Stored after the dispatcher was created, so the switch has to take effect without creating
    // it again.
    engine.Prefs().SetInt(AdConstants::useLogsKey, 1);
    ThreadDispatcher::Enqueue([] { throw std::logic_error("bad state"); });
    ThreadDispatcher::Enqueue(Note("after"));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    // Both lines carry the time of the first frame, 1/60 s, rounded to 0.017.
    EXPECT_EQ(Lines(dir.Path() / "monetization.log"),
              (std::vector<std::string>{"0.017 E Dispatcher : Message = bad state",
                                        "0.017 E std::logic_error: bad state"}));
}

TEST_F(ThreadDispatcherTest, InitializeTwiceCreatesOneObject) {
    // The second call, as SetUp() already made the first.
    ThreadDispatcher::Initialize();
    EXPECT_EQ(engine.FindObjectsOfType<ThreadDispatcher>().size(), 1u);
}

TEST(ThreadDispatcherLifetimeTest, CallbacksQueuedBeforeInitializeRunOnceTheObjectExists) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};
    EXPECT_FALSE(ThreadDispatcher::IsInitialized());
    int runs = 0;
    ThreadDispatcher::Enqueue([&runs] { ++runs; });
    // A frame without a dispatcher must leave the entry in the queue, neither run nor dropped.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(runs, 0);
    ThreadDispatcher::Initialize();
    engine.Step(1.0f / 60.0f);
    // A second frame shows that the entry was removed from the queue when it ran.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(runs, 1);
}

TEST(ThreadDispatcherLifetimeTest, ADisabledDispatcherStopsDrainingAndIsBuiltAgainKeepingTheQueue) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};
    ThreadDispatcher::Initialize();
    // Switching the object off is enough for IsInitialized() to turn false, although nobody
    // destroyed it. The entry queued meanwhile waits until Initialize() is called again.
    engine.FindObjectOfType<ThreadDispatcher>()->gameObject().SetActive(false);
    EXPECT_FALSE(ThreadDispatcher::IsInitialized());
    int runs = 0;
    ThreadDispatcher::Enqueue([&runs] { ++runs; });
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(runs, 0);
    ThreadDispatcher::Initialize();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(runs, 1);
}

} // namespace
