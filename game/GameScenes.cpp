/*
 * Ties each scene's name to a callback that runs its builder, and names the scenes a run can start
 * with.
 */
#include "game/GameScenes.h"

#include "engine/Engine.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/shell/MainMenuSceneBuilder.h"
#include "game/shell/SplashSceneBuilder.h"
#include "game/shell/TestAdsSceneBuilder.h"

void RegisterGameScenes(engine::Engine& engine) {
    // The callbacks capture the engine by reference, so none may run after the engine is gone.
    engine.Scenes().Register(SplashSceneBuilder::sceneName,
                             [&engine](engine::Scene& scene) { SplashSceneBuilder::Build(engine, scene); });
    engine.Scenes().Register(MainMenuSceneBuilder::sceneName,
                             [&engine](engine::Scene& scene) { MainMenuSceneBuilder::Build(engine, scene); });
    engine.Scenes().Register(GameplaySceneBuilder::sceneName,
                             [&engine](engine::Scene& scene) { GameplaySceneBuilder::Build(engine, scene); });
    engine.Scenes().Register(TestAdsSceneBuilder::sceneName,
                             [&engine](engine::Scene& scene) { TestAdsSceneBuilder::Build(engine, scene); });
}

std::string FirstSceneName() {
    return SplashSceneBuilder::sceneName;
}

std::vector<std::string> StartSceneNames() {
    // The scene FirstSceneName returns is listed here too, so a change of opening scene touches
    // both functions.
    return {SplashSceneBuilder::sceneName, TestAdsSceneBuilder::sceneName};
}
