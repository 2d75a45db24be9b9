#pragma once
// Sorts the device into one of six performance profiles by memory and processor count, makes
// that profile the process-wide CurrentProfile at its first frame and applies its frame-rate
// target and quality level. While enabled it also answers the engine's low-memory warning.

#include "engine/Component.h"
#include "engine/Event.h"

#include <array>
#include <cstdint>

class PerformanceSettings : public engine::Component {
public:
    struct PerformanceData {
        std::int32_t TargetFPS = 0;
        std::int32_t QualityIndex = 0;
        bool EnableFog = false;        // fog with the camera range clamped to the fog's end
        bool EnableParticles = false;  // the theme wheel's entrance particles
        bool EnableArrowBulbs = false; // decorative bulbs are shown
        bool EnableVibration = false;  // haptic feedback plays

        PerformanceData() = default;
        PerformanceData(std::int32_t targetFps, std::int32_t qualityIndex, bool fog, bool particles,
                        bool arrowBulbs, bool vibration)
            : TargetFPS(targetFps), QualityIndex(qualityIndex), EnableFog(fog), EnableParticles(particles),
              EnableArrowBulbs(arrowBulbs), EnableVibration(vibration) {}

        bool operator==(const PerformanceData&) const = default;
    };

    static constexpr int profileCount = 6;
    using ProfileTable = std::array<PerformanceData, profileCount>;

    // The profiles by memory class.
    [[nodiscard]] static const ProfileTable& Profiles();

    // The memory class (0..5) of a device with this memory and processor count.
    [[nodiscard]] static int RamIndex(int memoryMB, int processorCount);
    // The memory class of the device this run plays as.
    [[nodiscard]] int RamIndex() const;

    // The profile chosen at the latest start of a PerformanceSettings; all zero before that.
    [[nodiscard]] static const PerformanceData& CurrentProfile();

    // Applies the current profile's quality level and frame-rate target to the engine.
    void SetQuality();

    // Frees what the engine can spare when the system runs short of memory.
    void Optimize_OnLowMemory();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Subscription lowMemorySubscription;
};
