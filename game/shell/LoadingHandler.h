#pragma once
// Every scene change of the app's own screens goes through here: one copy for the whole
// process, surviving scene loads. It covers the screen with its loading canvas, cleans
// memory, loads the target scene in the background and fills the bar over a fixed time;
// the new scene may activate only once the bar is full, and the canvas hides as soon as the
// active scene has changed.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Image;
}
} // namespace engine

class LoadingHandler : public engine::Component {
public:
    static inline engine::Handle<LoadingHandler> instance;

    engine::Handle<engine::GameObject> canvasGO; // the loading canvas (a child, so it survives too)
    engine::Handle<engine::ui::Image> fillImage; // the bar

    // Changes to `sceneName`; the bar takes `duration` seconds of game time, however fast
    // the scene loads. There is no cancel.
    void ChangeScene(const std::string& sceneName, int duration);

    // Raised when a scene change starts, before the bar fills: what runs in the old scene
    // stops opening anything new.
    engine::Event<> sceneChangeStarted;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadBehindBar(std::string sceneName, int duration);
    void OnActiveSceneChanged(const engine::Scene& active);
    void SetFill(float amount) const;
    void SetCanvasShown(bool shown) const;

    engine::Subscription sceneChanged;
};
