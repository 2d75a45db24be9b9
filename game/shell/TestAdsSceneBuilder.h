#pragma once
// The ads test screen, "TestAds": a button for every format of the ads facade, the rewarded
// counter, and a rewarded button worked by RewardedAdAdapter. Opened on its own (outfit-arena
// --scene TestAds) it first creates the ads layer's persistent object as the splash does and
// starts it, so the facade and the main-thread dispatcher are there before the first press.
// Scene data: content/shell/testads.json.

namespace engine {
class Engine;
class Scene;
} // namespace engine

class TestAdsSceneBuilder {
public:
    static constexpr const char* sceneName = "TestAds";
    static constexpr const char* contentFile = "shell/testads.json";
    static constexpr const char* adapterPlacement = "TestAds_Adapter";

    static void Build(engine::Engine& engine, engine::Scene& scene);
};
