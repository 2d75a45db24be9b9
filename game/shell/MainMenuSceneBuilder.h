#pragma once
// The main menu scene. For now it holds only its camera; the menu itself comes with its own
// components. Scene data: content/shell/mainmenu.json.

namespace engine {
class Engine;
class Scene;
} // namespace engine

class MainMenuSceneBuilder {
public:
    static constexpr const char* sceneName = "MainMenu";
    static constexpr const char* contentFile = "shell/mainmenu.json";

    static void Build(engine::Engine& engine, engine::Scene& scene);
};
