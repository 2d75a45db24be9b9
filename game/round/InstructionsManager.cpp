/*
 * Shows instruction popups over one shared backdrop, choosing between menu and round behaviour by
 * whether a GameplayHandler is live. In the menu, Start and the close button read the saved flags
 * in the same order; in the round, popups are opened and closed by index and also drive the time
 * scale.
 */
#include "game/round/InstructionsManager.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"

void InstructionsManager::Awake() {
    // A later manager does not replace one that is still live.
    if (!instance) {
        instance = this;
    }
}

void InstructionsManager::Start() {
    engine::SetShown(bgImage, false);
    if (InRound()) {
        return;
    }
    const GameData& data = GameData::Instance();
    if (data.playGameInstructions) {
        engine::SetShown(playGameInstructions, true);
        engine::SetShown(bgImage, true);
    } else if (data.starsInstructions) {
        engine::SetShown(starsInstructions, true);
        engine::SetShown(bgImage, true);
    }
}

bool InstructionsManager::IsTutorial() {
    return GameData::Instance().isTutorial;
}

bool InstructionsManager::InRound() {
    return static_cast<bool>(GameplayHandler::instance);
}

// Must test the flags in the same order as Start, so that the popup answered is the one on screen.
// With both flags set, this clears only the play flag and the stars popup waits for the next
// Start.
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
    engine::SetShown(bgImage, false);
    engine::SetShown(answered, false);
}

void InstructionsManager::GameplayInstructions(int index, bool pause) {
    if (!IsTutorial() || index < 0 || index >= static_cast<int>(gameplayInstructions.size())) {
        return;
    }
    GameplayInstruction& instruction = gameplayInstructions[index];
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (instruction.isShown || (round && round->IsOver())) {
        return; // shown once; and no popup opens over a round that is leaving
    }
    engine::SetShown(bgImage, true);
    engine::SetShown(instruction.instructionGO, true);
    instruction.isShown = true;
    // A popup that does not pause sets the scale to 1, so it also resumes play stopped by an
    // earlier one.
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void InstructionsManager::GameplayInstructionsClose(int index) {
    if (!IsTutorial() || index < 0 || index >= static_cast<int>(gameplayInstructions.size())) {
        return;
    }
    engine::SetShown(gameplayInstructions[index].instructionGO, false);
    engine::SetShown(bgImage, false);
    engine::Time::SetTimeScale(1.0f);
}
