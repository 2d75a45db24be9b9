/*
 * Puts a loading screen in front of a scene switch. ChangeScene shows the canvas, empties the bar,
 * tells listeners, frees unused resources and then starts the LoadBehindBar coroutine, which fills
 * the bar and lets the loaded scene activate. On success the coroutine does not hide the canvas:
 * the active-scene event does, so the subscription made in OnEnable must still be live by then.
 */
#include "game/shell/LoadingHandler.h"

#include "engine/Engine.h"
#include "engine/FirstCopyWins.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "game/shell/GameManager.h"

#include <cstdio>

void LoadingHandler::Awake() {
    (void)engine::KeepFirstCopy(*this, instance);
}

void LoadingHandler::OnEnable() {
    sceneChanged = GetEngine().Scenes().activeSceneChanged.Scoped(
        [this](engine::Scene&, engine::Scene& active) { OnActiveSceneChanged(active); });
}

void LoadingHandler::OnDisable() {
    sceneChanged.Reset();
}

void LoadingHandler::OnActiveSceneChanged(const engine::Scene& active) {
    engine::Log::Info("Active scene: \"" + active.name() + "\" at " +
                      engine::Log::Seconds(engine::Time::time()) + " of game time");
    SetCanvasShown(false);
}

void LoadingHandler::ChangeScene(const std::string& sceneName, int duration) {
    engine::Log::Info("Changing scene to \"" + sceneName + "\" behind a " + std::to_string(duration) +
                      " s bar");
    SetCanvasShown(true);
    SetFill(0.0f);
    sceneChangeStarted.Invoke();
    if (GameManager::instance) {
        GameManager::instance->Optimize_Game();
    } else {
        engine::Log::UserError("scene change to '" + sceneName +
                               "' without a GameManager: unused resources stay loaded; the first scene "
                               "must hold a GameManager");
    }
    StartCoroutine(LoadBehindBar(sceneName, duration));
}

// The name is taken by value because the coroutine runs on after ChangeScene has returned, when
// the caller's string may be gone.
engine::Routine LoadingHandler::LoadBehindBar(std::string sceneName, int duration) {
    auto operation = GetEngine().Scenes().LoadSceneAsync(sceneName);
    if (!operation) {
        SetCanvasShown(false); // the scene loader has said why; do not cover the screen for ever
        co_return;
    }
    operation->allowSceneActivation = false;
    float timer = 0.0f;
    while (true) {
        // A duration of zero or less means a bar that is full at once.
        timer += duration > 0 ? engine::Time::deltaTime() / static_cast<float>(duration) : 1.0f;
        // With a duration of 4 and frames of 0.5 s each step adds 0.125, so the bar is full at the
        // eighth.
        SetFill(timer);
        co_await engine::NextFrame();
        // Tested after the wait, so the full bar gets a frame before the old scene may go.
        if (timer >= 1.0f) {
            operation->allowSceneActivation = true;
            co_return;
        }
    }
}

void LoadingHandler::SetFill(float amount) const {
    if (fillImage) {
        fillImage->SetFillAmount(amount);
    }
}

void LoadingHandler::SetCanvasShown(bool shown) const {
    if (canvasGO) {
        canvasGO->SetActive(shown);
    }
}
