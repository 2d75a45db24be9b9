#include "game/round/InstructionsManager.h"

#include "engine/FrameClock.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(value);
    }
}

} // namespace

void InstructionsManager::Awake() {
    if (!instance) {
        instance = this;
    }
}

void InstructionsManager::Start() {
    SetActive(bgImage, false);
    if (InRound()) {
        return;
    }
    const GameData& data = GameData::Instance();
    if (data.playGameInstructions) {
        SetActive(playGameInstructions, true);
        SetActive(bgImage, true);
    } else if (data.starsInstructions) {
        SetActive(starsInstructions, true);
        SetActive(bgImage, true);
    }
}

bool InstructionsManager::IsTutorial() {
    return GameData::Instance().isTutorial;
}

bool InstructionsManager::InRound() {
    return static_cast<bool>(GameplayHandler::instance);
}

void InstructionsManager::OnClick_CloseButton() {
    if (InRound()) {
        return;
    }
    GameData& data = GameData::Instance();
    engine::Handle<engine::GameObject> answered;
    if (data.playGameInstructions) {
        data.playGameInstructions = false;
        answered = playGameInstructions;
    } else if (data.starsInstructions) {
        data.starsInstructions = false;
        answered = starsInstructions;
    }
    GameData::Save();
    SetActive(bgImage, false);
    SetActive(answered, false);
}

void InstructionsManager::GameplayInstructions(int index, bool pause) {
    if (!IsTutorial() || index < 0 || index >= static_cast<int>(gameplayInstructions.size())) {
        return;
    }
    GameplayInstruction& instruction = gameplayInstructions[index];
    if (instruction.isShown) {
        return;
    }
    SetActive(bgImage, true);
    SetActive(instruction.instructionGO, true);
    instruction.isShown = true;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void InstructionsManager::GameplayInstructionsClose(int index) {
    if (!IsTutorial() || index < 0 || index >= static_cast<int>(gameplayInstructions.size())) {
        return;
    }
    SetActive(gameplayInstructions[index].instructionGO, false);
    SetActive(bgImage, false);
    engine::Time::SetTimeScale(1.0f);
}
