#pragma once
// The timeline of one tween: delay, cycles, ease and callbacks. The manager owns it; Tween
// handles point at it weakly.

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTarget.h"

#include <functional>
#include <memory>

namespace engine::detail {

class TweenState {
public:
    TweenState(std::unique_ptr<TweenDriver> driver, float durationSeconds, TweenTarget target);

    // Settings; change them before the tween starts (right after creating it).
    Ease ease = DefaultEase;
    int loops = 1; // cycles to play; -1: forever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool autoKill = true; // forget the tween once it completes
    TweenTarget target;
    LifeWatch link;                       // a second object whose destruction stops the tween
    std::function<void()> onUpdate;       // after every frame's value
    std::function<void()> onStepComplete; // after every finished cycle
    std::function<void()> onComplete;     // once, after the last cycle

    void SetDelay(float seconds);

    // Moves the timeline on by `deltaSeconds`; the manager calls this once per frame.
    void Advance(float deltaSeconds);
    // Jumps to the final value and reports completion. Tweens that loop forever never
    // complete: for them this does nothing.
    void Complete();
    // Stops the tween for good, completing it first when asked.
    void Kill(bool complete);
    // Back to the start value and the beginning of the delay, playing.
    void Restart();

    bool paused = false;
    [[nodiscard]] bool IsKilled() const { return killed; }
    [[nodiscard]] bool IsComplete() const { return complete; }
    [[nodiscard]] bool ShouldRemove() const { return killed || (complete && autoKill) || !TargetAlive(); }
    [[nodiscard]] bool TargetAlive() const;

private:
    void StartUp();
    void ApplyCycle(int cycle, double cyclePosition);
    void Notify(const std::function<void()>& callback);

    std::unique_ptr<TweenDriver> driver;
    double duration;
    double delay = 0.0;
    double delayLeft = 0.0;
    double position = 0.0; // seconds into the running cycle
    int finishedCycles = 0;
    bool started = false; // the start value has been read
    bool complete = false;
    bool killed = false;
};

} // namespace engine::detail
