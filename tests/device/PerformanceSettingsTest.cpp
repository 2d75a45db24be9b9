/*
 * Tests how memory and processor count choose a performance profile, what the profile table holds
 * and what a started PerformanceSettings does to the engine. The index and table tests call static
 * functions and need no engine. The fixture tests go through StartOn, which sets the device before
 * it creates the component and then steps one frame, so that the settings have started when it
 * returns.
 */
#include "device/PerformanceSettings.h"

#include "device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/ResourceCache.h"
#include "engine/render/RenderSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Profile = PerformanceSettings::PerformanceData;

struct DeviceClass {
    int memoryMB;
    int processors;
    int expectedIndex;
};

class RamIndexTest : public ::testing::TestWithParam<DeviceClass> {};

TEST_P(RamIndexTest, SortsTheDeviceIntoItsMemoryClass) {
    const DeviceClass device = GetParam();
    EXPECT_EQ(PerformanceSettings::RamIndex(device.memoryMB, device.processors), device.expectedIndex);
}

// Memory limits are inclusive: 1024 MB is still class 0 and 1025 MB is class 1. In the middle
// classes four processors drop the result to 1, as 6144 MB shows, while five keep it, as 2049 MB
// with index 2 shows. At 6145 MB even a single processor gives 5.
INSTANTIATE_TEST_SUITE_P(DeviceClasses, RamIndexTest,
                         ::testing::Values(DeviceClass{512, 8, 0}, DeviceClass{1024, 8, 0},
                                           DeviceClass{1025, 8, 1}, DeviceClass{2048, 8, 1},
                                           DeviceClass{3072, 8, 2}, DeviceClass{3072, 4, 1},
                                           DeviceClass{2049, 5, 2}, DeviceClass{4096, 5, 3},
                                           DeviceClass{4096, 4, 1}, DeviceClass{6144, 8, 4},
                                           DeviceClass{6144, 4, 1}, DeviceClass{6145, 1, 5},
                                           DeviceClass{8192, 2, 5}));

TEST(ProfileTableTest, FogOnlyOnTheWeakestAndEffectsFromProfileThreeUp) {
    const auto profiles = PerformanceSettings::Profiles();
    EXPECT_EQ(profiles[0], profiles[1]);
    // The arguments begin with target frame rate, quality index and fog; the other three switch
    // particles, bulbs and vibration.
    EXPECT_EQ(profiles[2], Profile(30, 1, false, false, false, false));
    EXPECT_EQ(profiles[3], Profile(40, 1, false, true, true, true));
    EXPECT_EQ(profiles[4], Profile(50, 1, false, true, true, true));
    EXPECT_EQ(profiles[5], Profile(60, 2, false, true, true, true));
    for (int i = 0; i < PerformanceSettings::profileCount; ++i) {
        const Profile& p = profiles[static_cast<size_t>(i)];
        EXPECT_EQ(p.EnableFog, i <= 1) << "profile " << i;
        // From profile 3 up all three effects must be on; below it, one that is off is enough to
        // satisfy the comparison.
        EXPECT_EQ(p.EnableVibration && p.EnableParticles && p.EnableArrowBulbs, i >= 3) << "profile " << i;
    }
}

class PerformanceSettingsTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};

    PerformanceSettings& StartOn(device::DeviceHardware spec) {
        engine.Module<device::DeviceProfile>().PlayAs(spec);
        auto& settings = engine.CreateGameObject("Performance").AddComponent<PerformanceSettings>();
        engine.Step(1.0f / 60);
        return settings;
    }
};

TEST_F(PerformanceSettingsTest, TheProfileIsEmptyUntilSettingsStartThenAppliesToTheEngine) {
    // Read through a static function, so this would also fail if a profile from an earlier test in
    // the same process were left over.
    EXPECT_EQ(PerformanceSettings::CurrentProfile(), Profile());
    StartOn({3072, 8});
    EXPECT_EQ(PerformanceSettings::CurrentProfile(), PerformanceSettings::Profiles()[2]);
    const auto& render = engine.Module<engine::RenderSettings>();
    // 3072 MB with eight processors is profile 2, whose row starts with 30 and 1.
    EXPECT_EQ(render.QualityLevel(), 1);
    EXPECT_EQ(render.TargetFrameRate(), 30);
}

TEST_F(PerformanceSettingsTest, ReleasesUnusedAssetsOnLowMemoryOnlyWhileEnabled) {
    PerformanceSettings& settings = StartOn({8192, 8});
    const auto& cache = engine.Module<engine::ResourceCache>();
    engine.lowMemory.Invoke();
    EXPECT_EQ(cache.UnloadRequests(), 1);
    // Disabling must stop the reaction, so the count stays at 1. Enabling again must restore it
    // exactly once: the next event gives 2, where a doubled subscription would give 3.
    settings.SetEnabled(false);
    engine.lowMemory.Invoke();
    EXPECT_EQ(cache.UnloadRequests(), 1);
    settings.SetEnabled(true);
    engine.lowMemory.Invoke();
    EXPECT_EQ(cache.UnloadRequests(), 2);
}

// Reads the real machine, so no exact values can be expected.
TEST(DeviceHardwareTest, ThisMachineReportsPositiveMemoryAndProcessors) {
    const auto machine = device::DeviceHardware::ThisMachine();
    EXPECT_GT(machine.memoryMB, 0);
    EXPECT_GT(machine.processorCount, 0);
}

} // namespace
