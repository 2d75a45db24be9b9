/*
 * Runs a tween's clock and turns it into driver writes and callbacks. Advance() uses up the delay
 * first, then reads the start value once through StartUp(), then splits the elapsed time into
 * cycles; ApplyCycle() maps a cycle position to eased progress. Callbacks can kill the tween, so
 * the killed flag is checked again after them. Killed is final, while a completed tween can be
 * restarted.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Frame times are sums of floats; a cycle ends when it is this close to its duration, so a
// one-second tween stepped at 1/60 s or 1/50 s ends on the 60th or 50th frame.
constexpr double timeTolerance = 1e-5;

} // namespace

TweenState::TweenState(std::unique_ptr<TweenDriver> valueDriver, float durationSeconds,
                       TweenTarget boundTarget)
    : target(std::move(boundTarget)), driver(std::move(valueDriver)),
      duration(std::max(0.0, static_cast<double>(durationSeconds))) {}

void TweenState::SetDelay(float seconds) {
    delay = std::max(0.0, static_cast<double>(seconds));
    // Once started, a new delay counts only from the next Restart().
    if (!started) {
        delayLeft = delay;
    }
}

bool TweenState::TargetAlive() const {
    return !target.life.Dead() && !link.Dead();
}

void TweenState::Advance(float deltaSeconds) {
    if (killed || complete || paused) {
        return;
    }
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    double step = deltaSeconds;
    if (delayLeft > 0.0) {
        delayLeft -= step;
        if (delayLeft > timeTolerance) {
            return;
        }
        // Time beyond the delay goes into the first cycle: 0.25 s left and a 0.4 s step start it
        // at 0.15 s.
        step = std::max(0.0, -delayLeft);
        delayLeft = 0.0;
    }
    StartUp();
    position += step;
    for (;;) {
        if (duration > 0.0 && position + timeTolerance < duration) {
            ApplyCycle(finishedCycles, position);
            Notify(onUpdate);
            return;
        }
        const int endedCycle = finishedCycles++;
        const bool last = loops >= 0 && finishedCycles >= loops;
        if (last || duration <= 0.0) {
            // An instant cycle ends the frame even when it loops, so it cannot spin forever.
            ApplyCycle(endedCycle, duration);
            Notify(onUpdate);
            Notify(onStepComplete);
            if (last && !killed) {
                complete = true;
                Notify(onComplete);
            }
            position = 0.0;
            return;
        }
        // Carries the surplus over: with 0.5 s cycles that loop forever, a position of 1.2 s
        // passes two ends and lands 0.2 s into the third cycle.
        position -= duration;
        Notify(onStepComplete);
        if (killed) {
            return;
        }
    }
}

void TweenState::Complete() {
    if (killed || complete || loops < 0) {
        return;
    }
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    StartUp();
    delayLeft = 0.0;
    finishedCycles = loops;
    // Cycles count from 0, so a two-cycle Yoyo tween ends on cycle 1, whose progress runs back to
    // 0.
    ApplyCycle(loops - 1, duration);
    complete = true;
    Notify(onComplete);
}

void TweenState::Kill(bool completeFirst) {
    if (completeFirst) {
        Complete();
    }
    killed = true;
}

void TweenState::Restart() {
    if (killed) {
        return;
    }
    position = 0.0;
    finishedCycles = 0;
    complete = false;
    paused = false;
    delayLeft = delay;
    // Before the first start no value has been captured, so there is nothing to write back.
    if (started && TargetAlive()) {
        driver->Apply(0.0f);
    }
}

void TweenState::StartUp() {
    if (!started) {
        started = true;
        driver->Capture(relative);
    }
}

void TweenState::ApplyCycle(int cycle, double cyclePosition) {
    // The clamp also catches a position just below 0, left when a cycle ends within the tolerance.
    float t = duration > 0.0 ? static_cast<float>(std::clamp(cyclePosition / duration, 0.0, 1.0)) : 1.0f;
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) {
        // Odd cycles run backwards: a quarter into cycle 1 gives 0.75.
        t = 1.0f - t;
    }
    driver->Apply(EaseValue(ease, t));
}

void TweenState::Notify(const std::function<void()>& callback) {
    if (callback && !killed) {
        auto call = callback; // the callback may replace itself through its handle
        call();
    }
}

} // namespace engine::detail
