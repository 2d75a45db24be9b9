#pragma once
// Runs started routines and delayed calls. Owned by the engine; components reach it through
// StartCoroutine / Invoke.

#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/RoutineState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step now and keeps it until it finishes or is stopped.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* owner);

    // Calls `action` once `delaySeconds` of scaled time have passed (at the earliest next frame).
    void Invoke(Component* owner, std::function<void()> action, float delaySeconds, std::string key);
    void CancelInvokes(const Component* owner, const std::string* key = nullptr);
    [[nodiscard]] bool IsInvoking(const Component* owner, const std::string* key = nullptr) const;

    // Resumes every routine whose wait is over and runs due delayed calls.
    void Tick();

    [[nodiscard]] size_t RunningCount() const;

private:
    struct DelayedCall {
        Component* owner;
        std::weak_ptr<LifeToken> ownerLife;
        std::function<void()> action;
        double due;
        std::uint64_t setFrame;
        std::string key;
        bool done = false;
    };

    void Resume(RoutineState& state);
    void BeginWait(RoutineState& state);
    [[nodiscard]] bool WaitIsOver(const RoutineState& state) const;
    void RunDelayedCalls();
    void Sweep();

    const FrameClock& clock;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<DelayedCall> delayedCalls;
    int ticking = 0;
};

} // namespace engine
