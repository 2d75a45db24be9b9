#pragma once
// Base of every behaviour attached to a game object. The engine calls the lifecycle hooks:
//   Awake      once, when the object first becomes active in the hierarchy
//   OnEnable   whenever the component becomes enabled and its object active
//   Start      once, before the first Update, while enabled and active
//   FixedUpdate / Update / LateUpdate   every physics step / frame / after-frame pass
//   OnDisable  whenever it stops being enabled-and-active
//   OnDestroy  once, when it (or its object) is destroyed, if it was awakened

#include "engine/ComponentCallback.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    [[nodiscard]] Transform& transform() const { return *ownerTransform; }
    [[nodiscard]] Engine& GetEngine() const;

    [[nodiscard]] bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    [[nodiscard]] bool isActiveAndEnabled() const;
    // True once Destroy was called on the component or its object (the destruction itself
    // happens at the end of the frame).
    [[nodiscard]] bool IsBeingDestroyed() const;

    // Routines started here stop when the object is deactivated or destroyed, or on request.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls of an operation, in scaled seconds; `key` names them for cancelling.
    void Invoke(std::function<void()> action, float delaySeconds, std::string key = {});
    void CancelInvoke();
    void CancelInvoke(const std::string& key);
    [[nodiscard]] bool IsInvoking(const std::string& key) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults record that they ran, so the engine stops calling them.
    virtual void FixedUpdate() { MarkUnused(ComponentCallback::FixedUpdate); }
    virtual void Update() { MarkUnused(ComponentCallback::Update); }
    virtual void LateUpdate() { MarkUnused(ComponentCallback::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics contacts; delivered to every component of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) { MarkUnused(ComponentCallback::TriggerEnter); }
    virtual void OnTriggerExit(Collider& /*other*/) { MarkUnused(ComponentCallback::TriggerExit); }
    // False once the base class's empty default of `callback` ran for this component.
    [[nodiscard]] bool UsesCallback(ComponentCallback callback) const {
        return (unusedCallbacks & BitOf(callback)) == 0;
    }
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ComponentLists;
    friend class Engine;
    friend class GameObject;

    void MarkUnused(ComponentCallback callback) { unusedCallbacks |= BitOf(callback); }

    GameObject* owner = nullptr;
    Transform* ownerTransform = nullptr; // the owner's, kept so that transform() needs no call
    std::uint64_t frameOrder = 0;        // position in frame order: its object's, then its own on the object
    std::uint8_t unusedCallbacks = 0;
    bool isEnabled = true;
    bool awakened = false;
    bool enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool pendingDestroy = false;
};

} // namespace engine
