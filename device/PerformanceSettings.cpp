#include "device/PerformanceSettings.h"

#include "device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/ResourceCache.h"
#include "engine/render/RenderSettings.h"

const PerformanceSettings::ProfileTable& PerformanceSettings::Profiles() {
    // clang-format off
    static const ProfileTable table{{
        //  fps quality fog    particles bulbs  vibration
        {30, 0, true,  false, false, false}, // up to 1 GB
        {30, 0, true,  false, false, false}, // 1-2 GB; or 2-6 GB with 4 processors or fewer
        {30, 1, false, false, false, false}, // 2-3 GB, 5 or more processors
        {40, 1, false, true,  true,  true},  // 3-4 GB, 5 or more processors
        {50, 1, false, true,  true,  true},  // 4-6 GB, 5 or more processors
        {60, 2, false, true,  true,  true},  // more than 6 GB
    }};
    // clang-format on
    return table;
}

int PerformanceSettings::RamIndex(int memoryMB, int processorCount) {
    const bool manyProcessors = processorCount >= 5;
    if (memoryMB <= 1024) {
        return 0;
    }
    if (memoryMB <= 2048) {
        return 1;
    }
    if (memoryMB <= 3072) {
        return manyProcessors ? 2 : 1;
    }
    if (memoryMB <= 4096) {
        return manyProcessors ? 3 : 1;
    }
    if (memoryMB > 6144) {
        return 5;
    }
    return manyProcessors ? 4 : 1;
}

int PerformanceSettings::RamIndex() const {
    const device::DeviceHardware& spec = GetEngine().Module<device::DeviceProfile>().Device();
    return RamIndex(spec.memoryMB, spec.processorCount);
}

const PerformanceSettings::PerformanceData& PerformanceSettings::CurrentProfile() {
    static const PerformanceData none;
    if (!engine::Engine::HasCurrent()) {
        return none;
    }
    return engine::Engine::Current().Module<device::DeviceProfile>().current;
}

void PerformanceSettings::SetQuality() {
    const PerformanceData& profile = CurrentProfile();
    auto& render = GetEngine().Module<engine::RenderSettings>();
    render.SetQualityLevel(profile.QualityIndex);
    render.SetTargetFrameRate(profile.TargetFPS);
}

void PerformanceSettings::Optimize_OnLowMemory() {
    // There is no collector to run after the release: freed resources go back at once.
    GetEngine().Module<engine::ResourceCache>().UnloadUnusedAssets();
}

void PerformanceSettings::OnEnable() {
    lowMemorySubscription = GetEngine().lowMemory.Scoped([this] { Optimize_OnLowMemory(); });
}

void PerformanceSettings::Start() {
    GetEngine().Module<device::DeviceProfile>().current = Profiles()[static_cast<size_t>(RamIndex())];
    SetQuality();
}

void PerformanceSettings::OnDisable() {
    lowMemorySubscription.Reset();
}
