#include "game/GameScenes.h"

#include "engine/Engine.h"
#include "game/shell/GameData.h"

namespace {

// Reads the saved record on the scene's first frame, creating and saving it on a fresh install.
class SavedGameReader : public engine::Component {
    void Start() override { (void)GameData::Instance(); }
};

void BuildGameplay(engine::Scene&) {
    engine::Engine::Current().CreateGameObject("SavedGame").AddComponent<SavedGameReader>();
}

} // namespace

void RegisterGameScenes(engine::Engine& engine) { engine.Scenes().Register("Gameplay", BuildGameplay); }

std::string FirstSceneName() { return "Gameplay"; }
