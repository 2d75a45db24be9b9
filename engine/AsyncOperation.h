#pragma once
// Progress of an asynchronous scene load. The load reaches 0.9 when the scene is ready and
// waits there while activation is not allowed; activation brings it to 1 and done.

#include "engine/Event.h"

#include <string>

namespace engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : scene(std::move(sceneName)) {}

    bool allowSceneActivation = true;

    [[nodiscard]] float progress() const { return currentProgress; }
    [[nodiscard]] bool isDone() const { return done; }
    [[nodiscard]] const std::string& sceneName() const { return scene; }

    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string scene;
    float currentProgress = 0.0f;
    bool done = false;
    bool ready = false;
};

} // namespace engine
