#pragma once
// The rule of the persistent singletons (the app manager, the loading bar, the sound player,
// the ads facade): the first copy registers itself in its static slot and survives scene loads;
// a later copy destroys its own object at creation.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"

namespace engine {

// Called from `self`'s Awake; returns whether `self` is the copy that stays.
template <class T> bool KeepFirstCopy(T& self, Handle<T>& slot) {
    if (slot && slot.Get() != &self) {
        self.GetEngine().Destroy(self.gameObject());
        return false;
    }
    slot = &self;
    self.GetEngine().DontDestroyOnLoad(self.gameObject());
    return true;
}

} // namespace engine
