#include "sdk/StandInScheduler.h"

#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using sdk::StandInScheduler;

class ThreadedStandInSchedulerTest : public ::testing::Test {
protected:
    StandInScheduler scheduler;
    std::mutex mutex;
    std::vector<std::string> ran;

    // The lock guards against actions running on another thread. Tests read the list without it,
    // which relies on RunDueUntil returning only once the due actions have finished.
    std::function<void()> Record(std::string what) {
        return [this, what] {
            std::lock_guard lock(mutex);
            // to_string gives 1.000000 and four characters of it leave 1.00, so times must stay
            // below 10.
            ran.push_back(what + "@" + std::to_string(scheduler.Now()).substr(0, 4) +
                          (scheduler.OnThread() ? "" : " (not on the stand-in thread)"));
        };
    }
};

TEST_F(ThreadedStandInSchedulerTest, SimulatedTimeRunsWhatIsDueInTimeStandInSequenceOrder) {
    scheduler.At(2.0, "mediation", Record("m2"));
    scheduler.At(1.0, "secondary", Record("s1"));
    scheduler.At(1.0, "consent", Record("c1a"));
    scheduler.At(1.0, "consent", Record("c1b"));
    scheduler.At(3.0, "consent", Record("c3"));

    scheduler.RunDueUntil(0.5);
    EXPECT_TRUE(ran.empty());
    scheduler.RunDueUntil(2.0);
    // At 1.0 consent precedes secondary although scheduled later, while c1a and c1b keep their
    // scheduling order. The limit is inclusive, so m2 runs at 2.0.
    EXPECT_EQ(ran, (std::vector<std::string>{"c1a@1.00", "c1b@1.00", "s1@1.00", "m2@2.00"}));
    EXPECT_EQ(scheduler.Now(), 2.0);
    EXPECT_EQ(scheduler.Pending(), 1u);
}

TEST_F(ThreadedStandInSchedulerTest, ActionsScheduledByActionsRunInTheSameWaitWhenDue) {
    scheduler.At(1.0, "appServices", [this] {
        Record("first")();
        // The delay counts from the running action's time: 1.0 + 0.25 falls within 1.5, but 1.0 +
        // 5.0 doesn't.
        scheduler.After(0.25, "appServices", Record("chained"));
        scheduler.After(5.0, "appServices", Record("later"));
    });
    scheduler.RunDueUntil(1.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first@1.00", "chained@1.25"}));
}

TEST_F(ThreadedStandInSchedulerTest, AFailingActionIsLoggedAndTheThreadGoesOn) {
    scheduler.At(1.0, "review", [] { throw std::runtime_error("boom"); });
    scheduler.At(1.0, "review", Record("after"));
    scheduler.RunDueUntil(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"after@1.00"}));
}

TEST_F(ThreadedStandInSchedulerTest, RealTimeRunsActionsWithoutTheMainThread) {
    scheduler.UseClock(sdk::StandInClock::RealTime);
    std::promise<void> done;
    scheduler.After(0.01, "android", [&done] { done.set_value(); });
    // Ten seconds is a ceiling for slow machines; the wait ends once the action sets the promise.
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

} // namespace
