/*
 * Reads the current profile once per Optimize call and applies the one setting the adapter's type
 * selects. Bulbs switch their own object on or off, while fog writes to the engine's shared render
 * settings and this object's camera. A later profile change has no effect here until Optimize runs
 * again.
 */
#include "device/PerformanceAdapter.h"

#include "device/PerformanceSettings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

#include <string>

void PerformanceAdapter::Awake() {
    if (OnAwake) {
        Optimize();
    }
}

void PerformanceAdapter::Optimize() {
    switch (m_PerfromanceType) {
    case PerfromanceType::BulbSettings:
        ApplyBulbs();
        break;
    case PerfromanceType::FogSettingsWithCameraClamping:
        ApplyFog();
        break;
    }
}

void PerformanceAdapter::ApplyBulbs() {
    gameObject().SetActive(PerformanceSettings::CurrentProfile().EnableArrowBulbs);
}

void PerformanceAdapter::ApplyFog() {
    auto& render = GetEngine().Module<engine::RenderSettings>();
    if (!PerformanceSettings::CurrentProfile().EnableFog) {
        render.fog = false;
        return;
    }
    const int environment = environmentIndex ? environmentIndex() : 0;
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // colours, 0 to 2 pass; 3 keeps the previous fog colour.
    if (environment >= 0 && static_cast<size_t>(environment) < fogColors.size()) {
        render.fogColor = fogColors[static_cast<size_t>(environment)];
    } else {
        engine::Log::Warning("fog adapter on '" + gameObject().name + "' has no fog colour for environment " +
                             std::to_string(environment) + "; add one to its fogColors");
    }
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        camera->farClipPlane = render.fogEndDistance;
    } else {
        engine::Log::Warning("fog adapter on '" + gameObject().name + "' has no camera to clamp");
    }
}
