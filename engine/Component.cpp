/*
 * Forwards a component's requests to its engine: enabling goes to the engine's lifecycle calls,
 * while routines and delayed calls go to the shared scheduler with this component as their owner.
 * That owner pointer is what later lets the engine stop them by component.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Engine& Component::GetEngine() const {
    return owner->GetEngine();
}

void Component::SetEnabled(bool value) {
    if (isEnabled == value) {
        return;
    }
    isEnabled = value;
    // Until the object is constructed and active and Awake has run, only the flag changes.
    // Engine::ActivateComponent reads it later and calls OnEnable then.
    if (!owner || !owner->constructed || !owner->activeInHierarchy() || !awakened || pendingDestroy) {
        return;
    }
    Engine& engine = GetEngine();
    value ? engine.EnableComponent(*this) : engine.DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return owner && isEnabled && owner->activeInHierarchy() && enableCalled;
}

bool Component::IsBeingDestroyed() const {
    return pendingDestroy || (owner && owner->IsBeingDestroyed());
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner || !owner->activeInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object '" +
                     (owner ? owner->name : std::string()) + "'");
        // The caller gets an empty handle and the routine is dropped, not kept for a later
        // activation.
        return {};
    }
    return GetEngine().Routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    GetEngine().Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    GetEngine().Routines().StopAllOf(this);
}

void Component::Invoke(std::function<void()> action, float delaySeconds, std::string key) {
    GetEngine().Routines().Invoke(this, std::move(action), delaySeconds, std::move(key));
}

void Component::CancelInvoke() {
    GetEngine().Routines().CancelInvokes(this);
}

void Component::CancelInvoke(const std::string& key) {
    GetEngine().Routines().CancelInvokes(this, &key);
}

bool Component::IsInvoking(const std::string& key) const {
    return GetEngine().Routines().IsInvoking(this, &key);
}

} // namespace engine
