/*
 * Checks when coroutines resume by letting them append words to a log and counting the fixed 1/60
 * s frames the engine needs until the log reaches a given size. The log is the state shared
 * between the routines and the test body: its length tells how far a routine got, its order which
 * one ran first. A routine starts inside StartCoroutine and then moves on when Step is called, so
 * a test can look at the log before the first frame as well as after it. Timings are exact frame
 * counts, such as 6 for 0.1 s.
 */
#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Routine;

class Host : public engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the engine because the engine is built from its path. Members go away in
    // reverse order, so the directory also outlives the engine.
    testsupport::TempDir dir;
    Engine engine{{dir.Path(), 1}};
    GameObject& object = engine.CreateGameObject("host");
    Host& host = object.AddComponent<Host>();
    std::vector<std::string> log;

    // Steps frames of 1/60 s and returns on which frame (1-based) `log` first reaches `size`.
    int FramesUntil(size_t size, int limit = 1000) {
        // Steps before it looks, so a log that is already long enough still costs one frame and
        // gives 1. The count starts afresh on each call, and -1 means the limit ran out.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Step(1.0f / 60.0f);
            if (log.size() >= size) {
                return frame;
            }
        }
        return -1;
    }
};

// Logs on both sides of the wait, so one entry means started and two mean finished. The log is
// held by reference and has to outlive the routine.
Routine WaitScaled(std::vector<std::string>& log, float seconds) {
    log.push_back("begin");
    co_await engine::WaitForSeconds(seconds);
    log.push_back("end");
}

// Logs nothing before the wait, so a single entry already proves that the wait is over.
Routine WaitReal(std::vector<std::string>& log, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    log.push_back("end");
}

TEST_F(RoutineTest, FirstStepRunsAtOnceAndScaledWaitTakesItsTime) {
    host.StartCoroutine(WaitScaled(log, 0.25f));
    // No frame has been stepped yet: the routine ran up to its first co_await within
    // StartCoroutine.
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    EXPECT_EQ(FramesUntil(2), 15);
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroButRealWaitGoesOn) {
    engine.Clock().timeScale = 0.0f;
    host.StartCoroutine(WaitScaled(log, 0.1f));
    std::vector<std::string> realLog;
    host.StartCoroutine(WaitReal(realLog, 0.1f));
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0f / 60.0f);
    }
    // One second of real time has gone by. The scaled routine still has just its "begin", while
    // the real-time one has logged its "end".
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(realLog.size(), 1u);
    engine.Clock().timeScale = 1.0f;
    // The full 0.1 s is still to come, 6 frames, so the frozen second counted for nothing.
    EXPECT_EQ(FramesUntil(2), 6);
}

TEST_F(RoutineTest, NextFrameResumesOnTheFollowingFrame) {
    // The log is passed as a parameter and not captured. Captures live in the temporary lambda
    // object, which is gone by the time the routine resumes; parameters are kept in the coroutine
    // frame.
    host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        out.push_back("0");
        co_await engine::NextFrame();
        out.push_back("1");
        co_await engine::NextFrame();
        out.push_back("2");
    }(log));
    EXPECT_EQ(FramesUntil(2), 1);
    EXPECT_EQ(FramesUntil(3), 1);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-begin");
    co_await engine::NextFrame();
    log.push_back("inner-end");
}

Routine Outer(std::vector<std::string>& log) {
    co_await Inner(log);
    log.push_back("outer-end");
}

TEST_F(RoutineTest, AwaitingANestedRoutineContinuesWhenItEnds) {
    host.StartCoroutine(Outer(log));
    EXPECT_EQ(log, std::vector<std::string>{"inner-begin"});
    engine.Step(1.0f / 60.0f);
    // One frame is enough for both entries: the outer routine goes on in the same step in which
    // the inner one ends.
    EXPECT_EQ(log, (std::vector<std::string>{"inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, WaitingForAStartedRoutine) {
    auto first = host.StartCoroutine(WaitScaled(log, 0.1f));
    // The handle is taken by value, so the coroutine frame holds its own copy across the wait.
    host.StartCoroutine([](engine::RoutineHandle other, std::vector<std::string>& out) -> Routine {
        co_await engine::WaitFor(other);
        out.push_back("after");
    }(first, log));
    FramesUntil(3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "after"}));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    auto a = host.StartCoroutine(WaitScaled(log, 0.1f));
    host.StartCoroutine(WaitScaled(log, 0.1f));
    host.StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    // Both routines have logged "begin", so the third entry is the "end" of the one left running.
    EXPECT_EQ(FramesUntil(3, 30), 6); // only the second one ends
    host.StartCoroutine(WaitScaled(log, 0.1f));
    host.StopAllCoroutines();
    // The log holds 4 entries after the third start. A fifth would be an "end" from the routine
    // just stopped.
    EXPECT_EQ(FramesUntil(5, 30), -1);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
    host.StartCoroutine(WaitScaled(log, 0.1f));
    host.SetEnabled(false);
    EXPECT_EQ(FramesUntil(2, 30), 6);
    // Emptied so that the next "begin" is entry 1 and an "end" would again be entry 2.
    log.clear();
    host.SetEnabled(true);
    host.StartCoroutine(WaitScaled(log, 0.1f));
    object.SetActive(false);
    EXPECT_EQ(FramesUntil(2, 30), -1);
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutines) {
    auto handle = host.StartCoroutine(WaitScaled(log, 0.1f));
    engine.Destroy(object);
    EXPECT_EQ(FramesUntil(2, 30), -1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
    host.StartCoroutine([](Host& self, std::vector<std::string>& out) -> Routine {
        co_await engine::NextFrame();
        self.StopAllCoroutines();
        // Stopping does not cut the body short: it runs on to its next co_await and is not resumed
        // from there.
        out.push_back("stopped");
        co_await engine::NextFrame();
        out.push_back("never");
    }(host, log));
    for (int i = 0; i < 5; ++i) {
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(log, std::vector<std::string>{"stopped"});
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    object.SetActive(false);
    auto handle = host.StartCoroutine(WaitScaled(log, 0.1f));
    EXPECT_FALSE(handle.IsRunning());
    // WaitScaled logs "begin" as soon as it runs, so an empty log shows that not even the first
    // step took place.
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, DelayedCallsUseScaledTimeAndCanBeCancelled) {
    host.Invoke([&] { log.push_back("called"); }, 0.5f, "Call");
    host.Invoke([&] { log.push_back("cancelled"); }, 0.5f, "Other");
    host.CancelInvoke("Other");
    EXPECT_TRUE(host.IsInvoking("Call"));
    engine.Clock().timeScale = 0.0f;
    // 60 frames are 1 s of real time, twice the delay, so a call timed by real time would show up
    // here.
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(log.empty());
    engine.Clock().timeScale = 1.0f;
    EXPECT_EQ(FramesUntil(1), 30);
    EXPECT_EQ(log, std::vector<std::string>{"called"});
}

TEST_F(RoutineTest, FrameTimeIsZeroAtTimeScaleZeroButRealTimeIsNot) {
    engine.Clock().timeScale = 0.0f;
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

} // namespace
