#pragma once
// A loaded scene. Objects belong to exactly one scene; the engine owns them.

#include <string>

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return sceneName; }
    [[nodiscard]] int buildIndex() const { return index; }
    [[nodiscard]] bool isLoaded() const { return loaded; }

private:
    friend class SceneManager;
    std::string sceneName;
    int index;
    bool loaded = true;
};

} // namespace engine
