#pragma once
// One-time instruction popups over a backdrop.
// - Main menu: the play popup while its saved flag is set, else the stars popup while its flag
//   is set; closing one clears its flag, so each is shown on every visit until closed once.
// - Round: the tutorial's numbered popups; each shows at most once per scene, only in the
//   tutorial, and may pause the game until its close button is pressed.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/round/GameplayInstruction.h"

#include <vector>

class InstructionsManager : public engine::Component {
public:
    // The first live one.
    static inline engine::Handle<InstructionsManager> instance;

    engine::Handle<engine::GameObject> bgImage;              // backdrop behind any instruction
    engine::Handle<engine::GameObject> playGameInstructions; // main menu
    engine::Handle<engine::GameObject> starsInstructions;    // main menu
    std::vector<GameplayInstruction> gameplayInstructions;   // the tutorial's, by index

    // In the tutorial, the first time for `index`: shows popup `index` with the backdrop and
    // sets the time scale to 0 when `pause`, else to 1.
    void GameplayInstructions(int index, bool pause);
    // Bound to popup `index`'s close button: hides it and the backdrop and resumes play.
    void GameplayInstructionsClose(int index);
    // Bound to the main-menu popups' close button: the due popup is answered for good.
    void OnClick_CloseButton();

protected:
    void Awake() override;
    void Start() override;

private:
    [[nodiscard]] static bool IsTutorial();
    // The gameplay scene has an orchestrator; the main menu has none.
    [[nodiscard]] static bool InRound();
};
