#pragma once
// One-time instruction popups. In the round these are the tutorial's numbered popups: each
// shows at most once per scene, only in the tutorial, over a backdrop, and may pause the game
// until its close button is pressed. The main menu's two popups join with the main menu.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/round/GameplayInstruction.h"

#include <vector>

class InstructionsManager : public engine::Component {
public:
    // The first live one.
    static inline engine::Handle<InstructionsManager> instance;

    engine::Handle<engine::GameObject> bgImage; // backdrop behind any instruction
    std::vector<GameplayInstruction> gameplayInstructions;

    // In the tutorial, the first time for `index`: shows popup `index` with the backdrop and
    // sets the time scale to 0 when `pause`, else to 1.
    void GameplayInstructions(int index, bool pause);
    // Bound to popup `index`'s close button: hides it and the backdrop and resumes play.
    void GameplayInstructionsClose(int index);

protected:
    void Awake() override;
    void Start() override;

private:
    [[nodiscard]] static bool IsTutorial();
};
