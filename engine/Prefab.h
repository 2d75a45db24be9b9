#pragma once
// An object template: a named recipe that builds an object hierarchy. Instantiating it runs
// the recipe with every creation callback held back until the whole hierarchy is built and
// wired, so Awake sees the finished object, as it sees scene objects.

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace engine
