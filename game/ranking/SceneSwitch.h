#pragma once
// Showing and hiding scene objects through handles that may be empty or stale.

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace ranking {

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

[[nodiscard]] inline bool IsShown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* live = object.Get();
    return live && live->activeSelf();
}

} // namespace ranking
