#pragma once
// GetComponent<T>() of one object for a caller that asks every frame: the answer is kept until
// the engine's structure version moves. Attaching a component, marking one for destruction,
// removing one and freeing objects all move it, so the kept pointer is what GetComponent would
// answer, and still valid, while the version stays.

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <cstdint>

template <class T> class KeptComponent {
public:
    [[nodiscard]] T* Of(const engine::GameObject& object) const {
        const std::uint64_t version = object.GetEngine().StructureVersion();
        if (!read || &object != owner || version != readAt) {
            found = object.GetComponent<T>();
            owner = &object;
            readAt = version;
            read = true;
        }
        return found;
    }

private:
    mutable const engine::GameObject* owner = nullptr;
    mutable std::uint64_t readAt = 0;
    mutable T* found = nullptr;
    mutable bool read = false;
};
