#pragma once
// Scene-wide rendering settings as plain data: the quality level, the frame-rate target and
// the distance fog. The headless driver and the window read them; game code sets them.

#include "engine/EngineModule.h"

#include <array>
#include <glm/glm.hpp>
#include <string_view>

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public EngineModule {
public:
    // The project's quality levels, lowest first.
    static constexpr std::array<std::string_view, 3> qualityLevelNames{"Low", "Medium", "High"};

    explicit RenderSettings(Engine& engine) : EngineModule(engine, ModuleOrder::Render) {}

    // Index into qualityLevelNames; out-of-range requests are clamped.
    [[nodiscard]] int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level);

    // Frames per second the frame loop aims at; -1 leaves the pace to the platform.
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    // Length of one frame at the target rate, or `fallbackSeconds` when there is no target.
    [[nodiscard]] float TargetFrameSeconds(float fallbackSeconds) const;

    // Each scene brings its own fog: a scene being built starts from no fog.
    void ResetFog();

    // Whether anything draws this engine's scenes. A headless run switches it off before its
    // first scene, and builders then leave out data that only drawing reads (the hidden models
    // of the stations' display catalogues); game code never depends on such data.
    bool drawsScenes = true;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f; // linear fog: where it begins
    float fogEndDistance = 300.0f; // linear fog: where it is opaque
    float fogDensity = 0.01f;      // exponential fog

private:
    int qualityLevel = static_cast<int>(qualityLevelNames.size()) - 1;
    int targetFrameRate = -1;
};

} // namespace engine
