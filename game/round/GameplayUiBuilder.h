#pragma once
// Builds the round's screens from content/gameplay/ui.json and wires them into the round's
// components: the HUD (UIManager), the theme wheel and the view-required-theme frame
// (GameplayHandler), and the tutorial popups (InstructionsManager). Every button is bound to
// its handler here, so the window, the bot and the tests press the same buttons.

#include "game/round/GameplayContent.h"

namespace engine {
class Engine;
}
class GameplayHandler;
class InstructionsManager;
class UIManager;

class GameplayUiBuilder {
public:
    // The HUD canvas carries the UIManager; build it after the orchestrator, whose first frame
    // the HUD's first frame follows.
    static UIManager& BuildHud(engine::Engine& engine, const GameplayContent& content,
                               GameplayHandler& handler);
    static void BuildWheel(engine::Engine& engine, const GameplayContent& content, GameplayHandler& handler);
    static InstructionsManager& BuildInstructions(engine::Engine& engine, const GameplayContent& content);
};
