/*
 * Forwards each handle call to the shared tween state, provided Live() still finds one that is not
 * killed. The strong pointer it returns keeps that state alive for the length of the call, even
 * while callbacks run. Setters change the state in place and return a copy of the handle, so all
 * copies steer the same tween.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

std::shared_ptr<detail::TweenState> Tween::Live() const {
    auto live = state.lock();
    // A killed state stays in the manager's list until its next sweep, so a successful lock alone
    // does not mean the tween still runs.
    return live && !live->IsKilled() ? live : nullptr;
}

Tween Tween::SetEase(Ease ease) {
    if (auto live = Live()) {
        live->ease = ease;
    }
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType loopType) {
    if (auto live = Live()) {
        // Stores any negative count as -1 and turns 0 into 1: -5 loops forever, 0 plays one cycle.
        live->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        live->loopType = loopType;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (auto live = Live()) {
        live->SetDelay(seconds);
    }
    return *this;
}

Tween Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto live = Live()) {
        live->ignoreTimeScale = ignore;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) {
    if (auto live = Live()) {
        live->relative = relative;
    }
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) {
    if (auto live = Live()) {
        live->autoKill = autoKill;
    }
    return *this;
}

Tween Tween::SetTargetRecord(TweenTarget target) {
    if (auto live = Live()) {
        live->target = std::move(target);
    }
    return *this;
}

Tween Tween::SetLink(const Object& owner) {
    if (auto live = Live()) {
        live->link = LifeWatch::Of(owner);
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (auto live = Live()) {
        live->onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) {
    if (auto live = Live()) {
        live->onStepComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    if (auto live = Live()) {
        live->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Pause() {
    if (auto live = Live()) {
        live->paused = true;
    }
}

void Tween::Play() {
    if (auto live = Live()) {
        live->paused = false;
    }
}

void Tween::Restart() {
    if (auto live = Live()) {
        live->Restart();
    }
}

void Tween::Complete() {
    if (auto live = Live()) {
        live->Complete();
    }
}

void Tween::Kill(bool complete) {
    if (auto live = Live()) {
        live->Kill(complete);
    }
}

bool Tween::IsActive() const {
    const auto live = Live();
    // A destroyed target is noticed here at once, before the next frame marks the tween killed.
    return live && live->TargetAlive();
}

bool Tween::IsPlaying() const {
    const auto live = Live();
    // A tween waiting out its delay counts as playing.
    return live && live->TargetAlive() && !live->paused && !live->IsComplete();
}

bool Tween::IsComplete() const {
    const auto live = Live();
    return live && live->IsComplete();
}

} // namespace engine
