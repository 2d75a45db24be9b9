/*
 * Runs the loading bar and the background load of the gameplay scene as one coroutine. The load
 * starts at once but is held back from activating, so the scene appears only after the bar is
 * full, however quickly it loads.
 */
#include "game/shell/SplashHandler.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

#include <cstdio>

void SplashHandler::Intialize() {
    StartCoroutine(LoadGameplay());
}

engine::Routine SplashHandler::LoadGameplay() {
    if (loadingBarGO) {
        loadingBarGO->SetActive(true);
    }
    if (LoadingPanel) {
        LoadingPanel->SetActive(true);
    }
    auto operation = GetEngine().Scenes().LoadSceneAsync(gameplayScene);
    if (!operation) {
        co_return;
    }
    // Set before the first wait, so no frame passes in which the scene could activate early.
    operation->allowSceneActivation = false;
    engine::Log::Info(std::string("Splash: loading \"") + gameplayScene + "\" behind a " +
                      std::to_string(loadingDuration) + " s bar");
    float timer = 0.0f;
    while (true) {
        // With a duration of 4, a 0.5 s frame adds 0.125; zero or less fills the bar in one step.
        timer += loadingDuration > 0 ? engine::Time::deltaTime() / static_cast<float>(loadingDuration) : 1.0f;
        if (LoadingFill) {
            LoadingFill->SetFillAmount(timer);
        }
        co_await engine::NextFrame();
        if (timer >= 1.0f) {
            operation->allowSceneActivation = true;
            engine::Log::Info("Splash: bar full at " + engine::Log::Seconds(engine::Time::time()) +
                              " of game time; \"" + gameplayScene + "\" may activate");
            co_return;
        }
    }
}
