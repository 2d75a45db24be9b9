/*
 * Passes control between nested coroutines and records what a suspended routine waits for.
 * Awaiting a child routine shares the parent's root state, makes the child current and jumps into
 * it; when the child ends, its final awaiter jumps back to the parent. A plain wait instead fills
 * root->wait and returns control to whoever resumed the routine, where RoutineScheduler reads it.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/RoutineState.h"

#include <exception>
#include <string>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, so that the catch clauses can sort it by type.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("routine stopped by an exception: " + what);
    if (root) {
        // Stops the whole chain: an exception in a nested routine does not reach its parent,
        // because FinalAwaiter sees this flag and skips the continuation.
        root->stopped = true;
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(HandleType finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineState* root = promise.root;
    if (promise.continuation && root && !root->stopped) {
        // The cast back to the typed handle holds because NestedAwaiter only stores a HandleType
        // as continuation.
        root->current = HandleType::from_address(promise.continuation.address());
        return promise.continuation;
    }
    // Ends the chain of jumps, so the scheduler's resume() call returns.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(HandleType parent) noexcept {
    promise_type& childPromise = child.promise();
    childPromise.root = parent.promise().root;
    childPromise.continuation = parent;
    if (childPromise.root) {
        childPromise.root->current = child;
    }
    return child;
}

bool RoutineHandle::IsRunning() const {
    auto alive = state.lock();
    return alive && !alive->finished && !alive->stopped;
}

void WaitAwaiter::await_suspend(Routine::HandleType waiting) {
    if (RoutineState* root = waiting.promise().root) {
        root->wait = std::move(wait);
        root->wait.fresh = true;
    }
}

namespace {
WaitAwaiter MakeWait(RoutineWait::Kind kind, double amount = 0.0) {
    WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.until = amount;
    return awaiter;
}
} // namespace

WaitAwaiter NextFrame() {
    return MakeWait(RoutineWait::Kind::NextFrame);
}

WaitAwaiter WaitForSeconds(float seconds) {
    return MakeWait(RoutineWait::Kind::ScaledSeconds, seconds);
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return MakeWait(RoutineWait::Kind::RealSeconds, seconds);
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitAwaiter awaiter = MakeWait(RoutineWait::Kind::Predicate);
    awaiter.wait.predicate = std::move(condition);
    return awaiter;
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

WaitAwaiter WaitFor(const RoutineHandle& other) {
    WaitAwaiter awaiter = MakeWait(RoutineWait::Kind::OtherRoutine);
    // The reference is weak, so waiting does not keep the other routine's state alive.
    awaiter.wait.other = other.State();
    return awaiter;
}

} // namespace engine
