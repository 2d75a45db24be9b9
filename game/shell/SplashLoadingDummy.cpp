/*
 * Turns the accepted policy into a timed bar followed by a scene change, all in one coroutine.
 * Listeners of OnAccept run first, before the bar moves.
 */
#include "game/shell/SplashLoadingDummy.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

void SplashLoadingDummy::OnPolicyAccepted() {
    StartCoroutine(Loading());
}

engine::Routine SplashLoadingDummy::Loading() {
    if (OnAccept.ListenerCount() > 0) {
        OnAccept.Invoke();
    }
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += LoadingDuration > 0.0f ? engine::Time::deltaTime() / LoadingDuration : 1.0f;
        if (LoadingBar) {
            LoadingBar->SetFillAmount(progress);
        }
        // Also waits after the last step, so the full bar gets a frame before the scene changes.
        co_await engine::NextFrame();
    }
    LoadSceneToLoad();
}

// Scenes are numbered in the order the game registered them.
void SplashLoadingDummy::LoadSceneToLoad() {
    const auto names = GetEngine().Scenes().SceneNames();
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (SceneToLoadIndex < 0 || static_cast<size_t>(SceneToLoadIndex) >= names.size()) {
        engine::Log::Error("Splash: no scene has build index " + std::to_string(SceneToLoadIndex));
        return;
    }
    GetEngine().Scenes().LoadScene(names[static_cast<size_t>(SceneToLoadIndex)]);
}
