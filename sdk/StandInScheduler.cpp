/*
 * Runs timed actions one after another on a thread of its own, taking the earliest from a priority
 * queue. With the simulated clock the thread works in turns: RunDueUntil raises requested and
 * blocks until Loop has run what is due and set served to match. In real time Loop sleeps until
 * the next entry is due. The mutex guards the queue and the turn counters and is released while an
 * action runs, so an action may schedule more.
 */
#include "sdk/StandInScheduler.h"

#include "engine/Log.h"

#include <exception>

namespace sdk {

bool StandInScheduler::Later::operator()(const Entry& a, const Entry& b) const {
    if (a.time != b.time) {
        return a.time > b.time;
    }
    if (a.standIn != b.standIn) {
        return a.standIn > b.standIn;
    }
    return a.sequence > b.sequence;
}

// Loop may start before the constructor returns, so the members it uses must be declared ahead of
// the thread.
StandInScheduler::StandInScheduler() : thread([this] { Loop(); }) {}

// Setting the flag under the mutex keeps Loop from missing it between its test and its wait. An
// action already running is finished before join returns; entries still queued are dropped.
StandInScheduler::~StandInScheduler() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    caughtUp.notify_all();
    thread.join();
}

void StandInScheduler::UseClock(StandInClock clock) {
    {
        std::lock_guard lock(mutex);
        // Real time counts from this call, so entries already queued are measured against the new
        // zero.
        realStart = std::chrono::steady_clock::now();
        clockKind.store(clock, std::memory_order_release);
    }
    wake.notify_all();
}

double StandInScheduler::RealNow() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
}

double StandInScheduler::Now() const {
    if (Clock() == StandInClock::RealTime) {
        std::lock_guard lock(mutex);
        return RealNow();
    }
    return now.load(std::memory_order_acquire);
}

void StandInScheduler::At(double seconds, std::string standIn, std::function<void()> action) {
    {
        std::lock_guard lock(mutex);
        queue.push(Entry{seconds, std::move(standIn), nextSequence++, std::move(action)});
    }
    // In real time the thread may be asleep until a later entry and must work out its wait again.
    // With the simulated clock, an entry from another thread can wait for the next RunDueUntil.
    if (Clock() == StandInClock::RealTime || OnThread()) {
        wake.notify_all();
    }
}

size_t StandInScheduler::Pending() const {
    std::lock_guard lock(mutex);
    return queue.size();
}

void StandInScheduler::RunDueUntil(double seconds) {
    if (Clock() != StandInClock::Simulated) {
        return;
    }
    std::unique_lock lock(mutex);
    // The limit never moves back: 3.0 after 5.0 leaves it at 5.0.
    allowedUntil = std::max(allowedUntil, seconds);
    if (served == requested && (queue.empty() || queue.top().time > allowedUntil)) {
        // The thread is idle and nothing is due: waking it would only hand the turn back. Most
        // frames end here, so a frame costs no thread switch.
        now.store(allowedUntil, std::memory_order_release);
        return;
    }
    const std::uint64_t request = ++requested;
    wake.notify_all();
    // One turn can answer several requests, hence "at least" and not "equal".
    caughtUp.wait(lock, [&] { return served >= request || stopping; });
    now.store(allowedUntil, std::memory_order_release);
}

// The caller holds the mutex. With the simulated clock nothing counts as due outside a turn, even
// if its time has passed.
bool StandInScheduler::HasDue() const {
    if (queue.empty()) {
        return false;
    }
    const double due = queue.top().time;
    return Clock() == StandInClock::Simulated ? requested != served && due <= allowedUntil : due <= RealNow();
}

// An exception that left the thread would end the program; caught here, it costs only this one
// action.
void StandInScheduler::Run(Entry& entry) {
    try {
        if (entry.action) {
            entry.action();
        }
    } catch (const std::exception& error) {
        engine::Log::Error("stand-in " + entry.standIn + ": an event failed: " + error.what());
    } catch (...) {
        engine::Log::Error("stand-in " + entry.standIn + ": an event failed");
    }
}

void StandInScheduler::Loop() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (HasDue()) {
            // The priority queue hands out const references; the entry is moved out before pop.
            Entry entry = std::move(const_cast<Entry&>(queue.top()));
            queue.pop();
            if (Clock() == StandInClock::Simulated) {
                // Time steps from entry to entry: in a turn up to 1.5, an action due at 1.2 sees
                // Now as 1.2, and one it adds for 1.4 still runs in the same turn. The maximum
                // keeps an entry scheduled in the past from turning the clock back.
                now.store(std::max(entry.time, now.load(std::memory_order_relaxed)),
                          std::memory_order_release);
            }
            lock.unlock();
            Run(entry);
            lock.lock();
            continue;
        }
        if (Clock() == StandInClock::Simulated) {
            if (served != requested) {
                // Reached only when nothing more is due, so the turn is over and its waiting
                // callers may go on.
                served = requested;
                caughtUp.notify_all();
            }
            wake.wait(lock,
                      [&] { return stopping || requested != served || Clock() != StandInClock::Simulated; });
        } else if (queue.empty()) {
            wake.wait(lock);
        } else {
            const auto due = realStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(queue.top().time));
            // A new entry, a clock change or the destructor can end this wait early; the loop then
            // tests everything afresh.
            wake.wait_until(lock, due);
        }
    }
}

} // namespace sdk
