#pragma once
// Scenes by name: each is made by a builder function registered at start-up (the builders
// read the scene data in content/). Loading replaces the active scene in single mode: every
// object of the old scene is destroyed, except those marked to survive scene loads.

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    [[nodiscard]] bool HasScene(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> SceneNames() const;

    [[nodiscard]] Scene& GetActiveScene() const { return *active; }
    [[nodiscard]] Scene& PersistentScene() const { return *persistent; }

    // Loads at the end of this frame. Unknown names log an error and return false.
    bool LoadScene(const std::string& name);
    // Loads in the background; nullptr (with a log line) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    // (previous scene, new scene), raised right after the new scene's objects are created.
    Event<Scene&, Scene&> activeSceneChanged;

    // Called by the engine once per frame, after deferred destruction.
    void ProcessLoads();

private:
    void Activate(AsyncOperation& operation);

    Engine& engine;
    std::map<std::string, Builder> builders;
    std::vector<std::string> order;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
};

} // namespace engine
