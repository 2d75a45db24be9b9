/*
 * Drives routines and delayed calls from the frame clock. Start runs a routine's first step at
 * once; Resume runs each step up to its next suspension, and BeginWait then stamps the new wait.
 * Tick runs the due delayed calls first, then resumes the routines whose wait is over, and finally
 * sweeps out the ended ones. Stopping and cancelling only set flags, so entries can be ended while
 * the lists are being walked.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Component.h"

#include <algorithm>

namespace engine {
namespace {
// Fixed steps add up floats; a wait of 0.25 s must not miss its frame by a rounding error.
constexpr double timeEpsilon = 1e-6;
} // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) {
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->top = routine.Release();
    state->current = state->top;
    state->owner = owner;
    if (owner) {
        state->ownerLife = owner->Life();
    }
    // The awaiters reach the state through this raw pointer, so it must be set before the first
    // step; the state's heap address stays fixed when the vector grows.
    state->top.promise().root = state.get();
    // Listed before the first step runs, so a StopAllOf made within that step finds it.
    routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState& state) {
    // Cleared before resuming, because the step itself writes the next wait.
    state.wait = {};
    state.running = true;
    state.current.resume();
    state.running = false;
    // The top coroutine is done only when the outermost routine has ended; a finished nested one
    // does not count.
    if (state.top.done()) {
        state.finished = true;
        return;
    }
    BeginWait(state);
}

void RoutineScheduler::BeginWait(RoutineState& state) {
    state.waitFrame = clock.frameCount;
    RoutineWait& wait = state.wait;
    if (!wait.fresh) {
        return;
    }
    wait.fresh = false;
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) {
        // Turns the duration into a deadline: a wait of 0.5 begun at time 10 ends at 10.5.
        wait.until += clock.time;
    } else if (wait.kind == RoutineWait::Kind::RealSeconds) {
        wait.until += clock.unscaledTime;
    }
}

bool RoutineScheduler::WaitIsOver(const RoutineState& state) const {
    const RoutineWait& wait = state.wait;
    // No wait ends in the frame it began, so even a wait of zero seconds lasts until a later
    // frame.
    if (clock.frameCount <= state.waitFrame) {
        return false;
    }
    switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::ScaledSeconds:
        return clock.time + timeEpsilon >= wait.until;
    case RoutineWait::Kind::RealSeconds:
        return clock.unscaledTime + timeEpsilon >= wait.until;
    case RoutineWait::Kind::Predicate:
        return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::OtherRoutine: {
        auto other = wait.other.lock();
        // An expired state means the other routine has already been swept, which counts as over.
        return !other || other->finished || other->stopped;
    }
    }
    return true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto state = handle.State().lock()) {
        // Only marked here: the routine may be the one executing, and its frame must not be
        // destroyed under it.
        state->stopped = true;
    }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& state : routines) {
        if (state->owner == owner) {
            state->stopped = true;
        }
    }
}

void RoutineScheduler::Invoke(Component* owner, std::function<void()> action, float delaySeconds,
                              std::string key) {
    DelayedCall call{owner,         {}, std::move(action), clock.time + delaySeconds, clock.frameCount,
                     std::move(key)};
    if (owner) {
        call.ownerLife = owner->Life();
    }
    delayedCalls.push_back(std::move(call));
}

void RoutineScheduler::CancelInvokes(const Component* owner, const std::string* key) {
    for (auto& call : delayedCalls) {
        if (call.owner == owner && (!key || call.key == *key)) {
            call.done = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string* key) const {
    return std::any_of(delayedCalls.begin(), delayedCalls.end(), [&](const DelayedCall& call) {
        return !call.done && call.owner == owner && (!key || call.key == *key);
    });
}

void RoutineScheduler::Tick() {
    ++ticking;
    RunDelayedCalls();
    // Routines started during this pass are appended beyond count and wait for the next Tick.
    // Indexing stays valid when the vector reallocates.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = routines[i]; // keeps the state alive if the routine stops itself
        if (state->finished || state->stopped) {
            continue;
        }
        // Without an owner the life token is empty and reads as expired, so the owner pointer is
        // tested first.
        if (state->owner && state->ownerLife.expired()) {
            state->stopped = true;
            continue;
        }
        if (WaitIsOver(*state)) {
            Resume(*state);
        }
    }
    --ticking;
    Sweep();
}

void RoutineScheduler::RunDelayedCalls() {
    const size_t count = delayedCalls.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayedCalls[i];
        if (call.done || clock.frameCount <= call.setFrame || clock.time + timeEpsilon < call.due) {
            continue;
        }
        // Set before the action runs, so the action may schedule itself again under the same key
        // and IsInvoking reports only the new call.
        call.done = true;
        if (call.owner && call.ownerLife.expired()) {
            continue;
        }
        auto action = std::move(call.action); // the vector may grow while it runs
        action();
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return call.done; });
}

void RoutineScheduler::Sweep() {
    if (ticking > 0) {
        return;
    }
    // A routine still inside its step is kept, since destroying an executing coroutine is
    // undefined behaviour; a later sweep removes it.
    std::erase_if(routines,
                  [](const auto& state) { return (state->finished || state->stopped) && !state->running; });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(routines.begin(), routines.end(),
                                             [](const auto& s) { return !s->finished && !s->stopped; }));
}

} // namespace engine
