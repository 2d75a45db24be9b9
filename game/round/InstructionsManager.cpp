#include "game/round/InstructionsManager.h"

#include "engine/FrameClock.h"
#include "game/shell/GameData.h"

void InstructionsManager::Awake() {
    if (!instance) {
        instance = this;
    }
}

void InstructionsManager::Start() {
    if (engine::GameObject* backdrop = bgImage.Get()) {
        backdrop->SetActive(false);
    }
}

bool InstructionsManager::IsTutorial() {
    return GameData::Instance().isTutorial;
}

void InstructionsManager::GameplayInstructions(int index, bool pause) {
    if (!IsTutorial() || index < 0 || index >= static_cast<int>(gameplayInstructions.size())) {
        return;
    }
    GameplayInstruction& instruction = gameplayInstructions[index];
    if (instruction.isShown) {
        return;
    }
    if (engine::GameObject* backdrop = bgImage.Get()) {
        backdrop->SetActive(true);
    }
    if (engine::GameObject* popup = instruction.instructionGO.Get()) {
        popup->SetActive(true);
    }
    instruction.isShown = true;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void InstructionsManager::GameplayInstructionsClose(int index) {
    if (!IsTutorial() || index < 0 || index >= static_cast<int>(gameplayInstructions.size())) {
        return;
    }
    if (engine::GameObject* popup = gameplayInstructions[index].instructionGO.Get()) {
        popup->SetActive(false);
    }
    if (engine::GameObject* backdrop = bgImage.Get()) {
        backdrop->SetActive(false);
    }
    engine::Time::SetTimeScale(1.0f);
}
