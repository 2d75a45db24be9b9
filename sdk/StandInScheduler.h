#pragma once
// The stand-ins' thread: actions that stand-ins schedule at a time on the unscaled clock run
// there, one after the other, in the order (time, stand-in, sequence), so two actions due at
// the same moment always run in the same order.
//
// Two clocks:
//   Simulated (the default; headless runs and tests): time moves only when the main thread calls
//     RunDueUntil(t) at the start of a frame. That call lets the thread run everything due up to
//     t, including actions that those actions schedule, and returns when nothing more is due, so
//     a seeded run raises the same events at the same frames every time.
//   RealTime (the window): the thread runs each action when the machine's steady clock reaches
//     its time; RunDueUntil does nothing.
// Now() is the unscaled time: on the thread while an action runs it is the action's time.
//
// Schedule never waits for the thread (only for a short lock), so a stand-in's call returns at
// once. An action that throws is logged and the thread goes on.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace sdk {

enum class StandInClock { Simulated, RealTime };

class StandInScheduler {
public:
    StandInScheduler();
    ~StandInScheduler(); // stops the thread; actions not yet due are dropped
    StandInScheduler(const StandInScheduler&) = delete;
    StandInScheduler& operator=(const StandInScheduler&) = delete;

    // Chooses the clock; call it before anything is scheduled. RealTime counts from this call.
    void UseClock(StandInClock clock);
    [[nodiscard]] StandInClock Clock() const { return clockKind.load(std::memory_order_acquire); }

    // Runs `action` on the stand-in thread at `seconds` of the unscaled clock (at once when that
    // time has passed). `standIn` orders actions of the same time.
    void At(double seconds, std::string standIn, std::function<void()> action);
    void After(double delaySeconds, std::string standIn, std::function<void()> action) {
        At(Now() + delaySeconds, std::move(standIn), std::move(action));
    }

    // Simulated clock: runs everything due up to `seconds` on the thread, then returns.
    void RunDueUntil(double seconds);

    [[nodiscard]] double Now() const;
    [[nodiscard]] bool OnThread() const { return std::this_thread::get_id() == thread.get_id(); }
    // Actions waiting (for tests and the end of a run).
    [[nodiscard]] size_t Pending() const;

private:
    struct Entry {
        double time;
        std::string standIn;
        std::uint64_t sequence;
        std::function<void()> action;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const;
    };

    void Loop();
    [[nodiscard]] bool HasDue() const; // with the lock held
    void Run(Entry& entry);
    [[nodiscard]] double RealNow() const;

    mutable std::mutex mutex;
    std::condition_variable wake;     // the thread: something to do
    std::condition_variable caughtUp; // the main thread: the simulated run is done
    std::priority_queue<Entry, std::vector<Entry>, Later> queue;
    std::uint64_t nextSequence = 0;
    std::atomic<StandInClock> clockKind{StandInClock::Simulated};
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    std::atomic<double> now{0.0};
    double allowedUntil = 0.0;
    std::uint64_t requested = 0; // RunDueUntil calls
    std::uint64_t served = 0;    // RunDueUntil calls the thread has finished
    bool stopping = false;
    std::thread thread; // last: starts once everything above exists
};

} // namespace sdk
