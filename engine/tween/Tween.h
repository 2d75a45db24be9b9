#pragma once
// A handle to a running tween, made by TweenManager. The setters return the handle so they
// chain right after creation:
//
//     tweens.Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutCubic).OnComplete([] { ... });
//
// A handle outlives its tween safely: once the tween is killed, completed (and forgotten) or
// its target destroyed, every call does nothing and the queries answer false.

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenState;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease);
    // Plays `loops` cycles in all (-1: forever).
    Tween SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // Waits this long (once, before the first cycle) before it reads its start value.
    Tween SetDelay(float seconds);
    // Runs on unscaled time, so it keeps going while the game is paused at time scale 0.
    Tween SetIgnoreTimeScale(bool ignore = true);
    // The end value is an offset from the start value.
    Tween SetRelative(bool relative = true);
    // Keep the tween after it completes (to restart it later); Kill() forgets it.
    Tween SetAutoKill(bool autoKill);
    // Binds the tween to a target for TweenManager::Kill(target); an engine object target
    // also stops the tween when it is destroyed.
    template <class T> Tween SetTarget(const T& target) { return SetTargetRecord(TweenTarget::Of(target)); }
    // Stops the tween silently once `owner` is destroyed (keeps the target for killing).
    Tween SetLink(const Object& owner);

    Tween OnUpdate(std::function<void()> callback);       // after each frame's value
    Tween OnStepComplete(std::function<void()> callback); // after each finished cycle
    Tween OnComplete(std::function<void()> callback);     // once, after the last cycle

    void Pause();
    void Play();
    void Restart();
    // Jumps to the end value and calls OnComplete (not for tweens that loop forever).
    void Complete();
    void Kill(bool complete = false);

    // Not yet killed (a completed tween stays active only with SetAutoKill(false)).
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;

private:
    Tween SetTargetRecord(TweenTarget target);
    [[nodiscard]] std::shared_ptr<detail::TweenState> Live() const;

    std::weak_ptr<detail::TweenState> state;
};

} // namespace engine
