/*
 * Paces frames with a deadline carried from call to call, so a late wake-up in one frame does not
 * push the following ones back.
 */
#include "frontend/FramePacer.h"

#include <thread>

namespace frontend {

int FramePacer::RateFor(int targetFrameRate, int fallback) {
    return targetFrameRate > 0 ? targetFrameRate : fallback;
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point previous, Clock::time_point now,
                                                       Clock::duration period) {
    const Clock::time_point next = previous + period;
    // With a 16 ms period and a frame due at 16, now = 30 keeps 16 and Wait returns at once; now =
    // 40 is 24 late, so counting restarts at 40.
    return now - next > period ? now : next;
}

void FramePacer::Wait(int framesPerSecond) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    deadline = NextDeadline(deadline, Clock::now(), period);
    // Sleep most of the way, then yield: sleeping wakes late by up to a millisecond.
    std::this_thread::sleep_until(deadline - std::chrono::milliseconds(1));
    while (Clock::now() < deadline) {
        std::this_thread::yield();
    }
}

} // namespace frontend
