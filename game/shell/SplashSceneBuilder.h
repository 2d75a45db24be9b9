#pragma once
// The splash scene, the app's entry: the app manager with the device profile, the sound
// player, the star popup, the loading handler with its canvas, and the splash's own loader with
// its bar. Scene data: content/shell/splash.json (the sound table: content/audio/sounds.json).

#include <string>

namespace engine {
class Engine;
class Scene;
} // namespace engine

class SplashSceneBuilder {
public:
    static constexpr const char* sceneName = "Splash";
    static constexpr const char* contentFile = "shell/splash.json";

    static void Build(engine::Engine& engine, engine::Scene& scene);
};
