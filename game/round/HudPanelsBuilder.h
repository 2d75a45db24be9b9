#pragma once
// Builds the round timer and the HUD's buttons and popups from content/gameplay/hud.json and
// wires them into the round: the timer (TimeManager on the orchestrator's timer object, its
// text on the always-visible panel), the ticket count, the restart, home and more-tickets
// buttons, and the more-tickets, time-over and loading-ad panels (UIManager). Every button is
// bound to its handler here, so the window, the bot and the tests press the same buttons.
//
// Build it after the HUD (GameplayUiBuilder::BuildHud) and the player's movement kit, whose
// PlayerManager shows its tickets here.

namespace engine {
class Engine;
}
class GameplayHandler;
class UIManager;

class HudPanelsBuilder {
public:
    static constexpr const char* contentFile = "gameplay/hud.json";

    // Throws engine::ContentError naming the file and field on bad data.
    static void Build(engine::Engine& engine, UIManager& hud, GameplayHandler& handler);
};
