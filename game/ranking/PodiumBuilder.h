#pragma once
// The podium's scene data (content/gameplay/podium.json): the podium set with its spots and
// camera poses, the podium entrance in every arena, the five comments, the star and rating
// panels, the rating-entry template, the average display, the polaroid and the HUD's podium
// and road-rank panels. Everything is wired into the round's orchestrator and HUD.

#include "engine/JsonField.h"

namespace engine {
class Engine;
}
class GameplayHandler;
class UIManager;
class GameplayContent;

class PodiumBuilder {
public:
    static constexpr const char* contentFile = "gameplay/podium.json";

    // Build after the arenas and the HUD.
    static void Build(engine::Engine& engine, const engine::JsonField& root, const GameplayContent& content,
                      UIManager& hud, GameplayHandler& handler);
};
