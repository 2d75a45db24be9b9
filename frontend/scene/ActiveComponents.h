#pragma once
// The components of type T on active objects that are not being destroyed, in the order a walk
// over every object would give: read from the engine's per-type list, which it collects again
// only after the hierarchy changed, so drawing a frame does not walk the thousands of inactive
// objects a scene keeps.

#include "engine/Engine.h"

#include <vector>

namespace frontend {

template <class T> [[nodiscard]] std::vector<T*> ActiveComponents(engine::Engine& engine) {
    std::vector<T*> found;
    for (T* component : engine.ComponentsOfType<T>()) {
        const engine::GameObject& object = component->gameObject();
        if (!object.IsBeingDestroyed() && !component->IsBeingDestroyed() && object.activeInHierarchy()) {
            found.push_back(component);
        }
    }
    return found;
}

} // namespace frontend
