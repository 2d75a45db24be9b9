#pragma once
// The end of a round in the "Gameplay" scene: the podium (content/gameplay/podium.json) and
// the road rank (content/gameplay/road.json). Called by the scene builder after the arenas
// and the HUD exist.

namespace engine {
class Engine;
}
class GameplayContent;
class GameplayHandler;
class UIManager;

class RankingSceneBuilder {
public:
    static void Build(engine::Engine& engine, const GameplayContent& content, UIManager& hud,
                      GameplayHandler& handler);
};
