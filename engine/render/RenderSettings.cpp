/*
 * Normalises the quality level and frame rate as they are set, so readers get usable values: level
 * 7 becomes 2, and rate 0 becomes -1.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

void RenderSettings::SetQualityLevel(int level) {
    qualityLevel = std::clamp(level, 0, static_cast<int>(qualityLevelNames.size()) - 1);
}

void RenderSettings::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

float RenderSettings::TargetFrameSeconds(float fallbackSeconds) const {
    return targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : fallbackSeconds;
}

void RenderSettings::ResetFog() {
    // A fresh object supplies the default fog values; a fog field added later must be copied here
    // too.
    const RenderSettings none(engine);
    fog = none.fog;
    fogMode = none.fogMode;
    fogColor = none.fogColor;
    fogStartDistance = none.fogStartDistance;
    fogEndDistance = none.fogEndDistance;
    fogDensity = none.fogDensity;
}

} // namespace engine
