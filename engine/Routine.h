#pragma once
// Routines: resumable sequences written as C++20 coroutines. A routine function returns
// `Routine` and uses co_await on the waits below:
//
//     Routine Blink() {
//         co_await WaitForSeconds(0.5f);   // scaled game time; stands still at time scale 0
//         co_await WaitForSecondsRealtime(1); // real time
//         co_await NextFrame();
//         co_await OtherRoutine();          // runs another routine inline and waits for it
//     }
//
// Routines are started on a component (Component::StartCoroutine); their first step runs at
// once, later steps resume in the frame's routine pass, after all per-frame updates.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Predicate, OtherRoutine };
    Kind kind = Kind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> other;
    bool fresh = false; // `until` still holds a duration; the scheduler makes it a deadline
};

class Routine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(HandleType finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* root = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(HandleType handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle); }
    [[nodiscard]] HandleType Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it inline: the caller continues when it has finished.
    struct NestedAwaiter {
        HandleType child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle}; }

private:
    HandleType handle;
};

// The identity of a started routine, used to stop it or to wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}
    // True while the routine has neither finished nor been stopped.
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] explicit operator bool() const { return IsRunning(); }
    [[nodiscard]] const std::weak_ptr<RoutineState>& State() const { return state; }

private:
    std::weak_ptr<RoutineState> state;
};

// Suspends the routine until its wait is over (see RoutineWait).
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType waiting);
    void await_resume() const noexcept {}
};

[[nodiscard]] WaitAwaiter NextFrame();
[[nodiscard]] WaitAwaiter WaitForSeconds(float seconds);
[[nodiscard]] WaitAwaiter WaitForSecondsRealtime(float seconds);
[[nodiscard]] WaitAwaiter WaitUntil(std::function<bool()> condition);
[[nodiscard]] WaitAwaiter WaitWhile(std::function<bool()> condition);
[[nodiscard]] WaitAwaiter WaitFor(const RoutineHandle& other);

} // namespace engine
