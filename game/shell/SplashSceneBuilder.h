#pragma once
// The splash scene, the app's entry: the app manager with the device profile, the sound
// player, the star popup, the loading handler with its canvas, the ads layer, the privacy-policy
// gate and the splash's own loader with its bar, started by the gate. Scene data:
// content/shell/splash.json (the sound table: content/audio/sounds.json; the policy panel:
// content/shell/panels.json).

#include <string>

namespace engine {
class Engine;
class Scene;
} // namespace engine

class SplashSceneBuilder {
public:
    static constexpr const char* sceneName = "Splash";
    static constexpr const char* contentFile = "shell/splash.json";
    static constexpr const char* policyLinkName = "PrivacyPolicyLink";

    static void Build(engine::Engine& engine, engine::Scene& scene);
};
