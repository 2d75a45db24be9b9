#pragma once
// What a tween is bound to: an identity (for killing by target) and, for engine objects, a
// life token (a tween stops silently once its target is destroyed).

#include "engine/Handle.h"

#include <memory>
#include <type_traits>

namespace engine {

// Watches whether an engine object still lives; an unset watch never reports death.
struct LifeWatch {
    std::weak_ptr<LifeToken> token;
    bool watching = false;

    [[nodiscard]] static LifeWatch Of(const Object& object) { return {object.Life(), true}; }
    [[nodiscard]] bool Dead() const {
        if (!watching) {
            return false;
        }
        const auto life = token.lock();
        return !life || !life->alive;
    }
};

struct TweenTarget {
    const void* id = nullptr; // compared by Kill(target); nullptr: no target
    LifeWatch life;           // unset for plain data targets such as a material

    // Engine objects are identified through their Object base, so a component is the same
    // target whichever of its base classes the caller holds.
    template <class T> [[nodiscard]] static const void* IdOf(const T& target) {
        static_assert(!std::is_pointer_v<T>, "pass the target itself, not a pointer to it");
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(&target);
        } else {
            return &target;
        }
    }

    template <class T> [[nodiscard]] static TweenTarget Of(const T& target) {
        TweenTarget bound{IdOf(target), {}};
        if constexpr (std::is_base_of_v<Object, T>) {
            bound.life = LifeWatch::Of(target);
        }
        return bound;
    }
};

} // namespace engine
