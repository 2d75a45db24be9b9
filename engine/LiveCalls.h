#pragma once
// Working through weak handles whose target may be gone: a call bound to a component runs only
// while the component lives (a button press or an ad's reward that comes after the scene
// changed does nothing), and an object is shown or hidden only if it is still there.

#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <functional>
#include <utility>

namespace engine {

// `method` of `target`, called only while `target` lives.
template <class T> [[nodiscard]] std::function<void()> WhileAlive(T& target, void (T::*method)()) {
    return [weak = Handle<T>(&target), method] {
        if (T* live = weak.Get()) {
            (live->*method)();
        }
    };
}

// `action(target)`, called only while `target` lives.
template <class T, class Action> [[nodiscard]] std::function<void()> WhileAlive(T& target, Action action) {
    return [weak = Handle<T>(&target), action = std::move(action)] {
        if (T* live = weak.Get()) {
            action(*live);
        }
    };
}

inline void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

[[nodiscard]] inline bool IsShown(const Handle<GameObject>& object) {
    const GameObject* live = object.Get();
    return live && live->activeSelf();
}

} // namespace engine
