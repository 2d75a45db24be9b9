#pragma once
// The "Gameplay" scene, one round: the orchestrator, the arenas, the spawn points, the player's
// character and camera, the HUD, the theme wheel and the tutorial popups. Scene data:
// content/gameplay/ (see GameplayContent).

namespace engine {
class Engine;
class Scene;
} // namespace engine

class GameplaySceneBuilder {
public:
    static constexpr const char* sceneName = "Gameplay";
    static constexpr const char* contentFolder = "gameplay";

    static void Build(engine::Engine& engine, engine::Scene& scene);
};
