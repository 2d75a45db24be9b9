#pragma once
// Holds the frame loop to a frame rate: each frame ends at the previous deadline plus one
// period; a loop that fell more than a period behind starts counting afresh instead of
// rushing frames to catch up.

#include <chrono>

namespace frontend {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The rate for the engine's target (-1 or 0: none set, then `fallback`).
    [[nodiscard]] static int RateFor(int targetFrameRate, int fallback = 60);
    // When the frame after one due at `deadline` is due, seen at `now`.
    [[nodiscard]] static Clock::time_point NextDeadline(Clock::time_point deadline, Clock::time_point now,
                                                        Clock::duration period);

    // Sleeps until the end of the current frame at `framesPerSecond`.
    void Wait(int framesPerSecond);

private:
    Clock::time_point deadline = Clock::now();
};

} // namespace frontend
