/*
 * Swaps the active scene for one made by a registered builder. Load requests only queue an
 * operation; ProcessLoads marks it ready and activates the first one that allows it. Activate then
 * clears out the old scene, builds the new one and raises the events.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSettings.h"

namespace engine {

SceneManager::SceneManager(Engine& owner)
    : engine(owner), persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      active(std::make_unique<Scene>("Untitled", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder but keeps its build index, which is its
    // position in order.
    if (!builders.contains(name)) {
        order.push_back(name);
    }
    builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders.contains(name);
}

std::vector<std::string> SceneManager::SceneNames() const {
    return order;
}

bool SceneManager::LoadScene(const std::string& name) {
    return LoadSceneAsync(name) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::UserError("scene '" + name + "' is not known; known scenes are registered at start-up");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(name);
    pending.push_back(operation);
    return operation;
}

void SceneManager::ProcessLoads() {
    for (auto& operation : pending) {
        if (!operation->ready) {
            operation->ready = true;
            // Progress stays at 0.9 until activation, which the requester can hold back through
            // allowSceneActivation.
            operation->currentProgress = 0.9f;
        }
    }
    // One activation per frame, in request order.
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i]->allowSceneActivation) {
            auto operation = pending[i];
            // Taken off the queue first, as the builder or an event handler may request another
            // load and change pending.
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
            Activate(*operation);
            return;
        }
    }
}

void SceneManager::Activate(AsyncOperation& operation) {
    const std::string& name = operation.sceneName();
    int index = 0;
    // Needs no bound: only registered names are queued, and names are never removed from order.
    while (order[static_cast<size_t>(index)] != name) {
        ++index;
    }
    // Held until the function ends, because the activeSceneChanged handlers receive a reference to
    // the old scene.
    std::unique_ptr<Scene> previous = std::move(active);
    active = std::make_unique<Scene>(name, index);
    engine.DestroySceneObjects(*previous);
    previous->loaded = false;
    engine.Module<RenderSettings>().ResetFog();
    {
        Engine::ConstructionScope scope(engine);
        builders.at(name)(*active);
    }
    operation.currentProgress = 1.0f;
    operation.done = true;
    activeSceneChanged.Invoke(*previous, *active);
    operation.completed.Invoke(operation);
}

} // namespace engine
