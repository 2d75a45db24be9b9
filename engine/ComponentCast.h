#pragma once
// The cast behind GetComponent<T>: a component as a T, or null. A dynamic_cast that fails walks
// the class hierarchy comparing type names, and a component lookup mostly fails on the
// components it passes over. Whether a dynamic type is a T never changes, so the answer is kept
// per thread and a cast runs only for components that are a T.

#include "engine/Component.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T> [[nodiscard]] T* ComponentAs(Component& component) {
    thread_local std::unordered_map<const std::type_info*, bool> isT; // by dynamic type
    const auto [known, added] = isT.try_emplace(&typeid(component), false);
    if (added) {
        known->second = dynamic_cast<T*>(&component) != nullptr;
    }
    if (!known->second) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(&component);
    } else {
        return dynamic_cast<T*>(&component); // an interface beside Component
    }
}

} // namespace engine
