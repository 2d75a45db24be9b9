#include "game/GameScenes.h"

#include "engine/Engine.h"
#include "game/shell/GameData.h"
#include "game/shell/MainMenuSceneBuilder.h"
#include "game/shell/SplashSceneBuilder.h"

namespace {

// Reads the saved record on the scene's first frame, creating and saving it on a fresh install.
class SavedGameReader : public engine::Component {
    void Start() override { (void)GameData::Instance(); }
};

void BuildGameplay(engine::Scene&) {
    engine::Engine::Current().CreateGameObject("SavedGame").AddComponent<SavedGameReader>();
}

} // namespace

void RegisterGameScenes(engine::Engine& engine) {
    engine.Scenes().Register(SplashSceneBuilder::sceneName,
                             [&engine](engine::Scene& scene) { SplashSceneBuilder::Build(engine, scene); });
    engine.Scenes().Register(MainMenuSceneBuilder::sceneName,
                             [&engine](engine::Scene& scene) { MainMenuSceneBuilder::Build(engine, scene); });
    engine.Scenes().Register("Gameplay", BuildGameplay);
}

std::string FirstSceneName() {
    return SplashSceneBuilder::sceneName;
}
