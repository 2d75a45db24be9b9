/*
 * Tests how a PerformanceAdapter fits its own object, the fog and the camera to the current
 * performance profile. StartProfileOf pretends to be a given device, adds PerformanceSettings and
 * steps one frame so that a profile is in force. Adapter then builds an object that adapts itself
 * on creation, so the profile has to be started first unless its absence is the point of the test.
 */
#include "device/PerformanceAdapter.h"

#include "device/DeviceProfile.h"
#include "device/PerformanceSettings.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Type = PerformanceAdapter::PerfromanceType;

class PerformanceAdapterTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};

    void StartProfileOf(device::DeviceHardware spec) {
        engine.Module<device::DeviceProfile>().PlayAs(spec);
        engine.CreateGameObject("Performance").AddComponent<PerformanceSettings>();
        engine.Step(1.0f / 60);
    }

    // Builds an adapter object the way a scene does: creation callbacks after wiring.
    engine::GameObject& Adapter(Type type, bool withCamera = false) {
        // Holds the creation callbacks back until the function returns, so the adapter wakes with
        // its type, colours and environment index already set.
        engine::Engine::ConstructionScope scope(engine);
        engine::GameObject& object = engine.CreateGameObject("Adapted");
        if (withCamera) {
            object.AddComponent<engine::Camera>().farClipPlane = 1000.0f;
        }
        auto& adapter = object.AddComponent<PerformanceAdapter>();
        adapter.m_PerfromanceType = type;
        adapter.fogColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        // Index 1 picks the second colour, green, which a test can tell from the first entry.
        adapter.environmentIndex = [] { return 1; };
        return object;
    }
};

TEST_F(PerformanceAdapterTest, BulbsHideThemselvesOnWeakDevicesAndBeforeAnyProfile) {
    // No PerformanceSettings has started in this engine yet. Later 2048 MB leads to profile 1,
    // where bulbs stay hidden, and 4096 MB to profile 3, where they show.
    EXPECT_FALSE(Adapter(Type::BulbSettings).activeSelf());
    StartProfileOf({2048, 8});
    EXPECT_FALSE(Adapter(Type::BulbSettings).activeSelf());
    StartProfileOf({4096, 8});
    EXPECT_TRUE(Adapter(Type::BulbSettings).activeSelf());
}

TEST_F(PerformanceAdapterTest, FogProfileTakesTheEnvironmentColourAndClampsTheCamera) {
    auto& render = engine.Module<engine::RenderSettings>();
    render.fog = true;
    render.fogEndDistance = 45.0f;
    // Profile 1 has fog, so clamping pulls the far plane from 1000 in to the fog end at 45.
    StartProfileOf({2048, 8});
    engine::GameObject& object = Adapter(Type::FogSettingsWithCameraClamping, true);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::Camera>()->farClipPlane, 45.0f);
    EXPECT_EQ(render.fogColor, glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(render.fog) << "the scene's own fog switch stays as the scene has it";
}

TEST_F(PerformanceAdapterTest, WithoutFogInTheProfileOnlyTheFogGoesOff) {
    auto& render = engine.Module<engine::RenderSettings>();
    render.fog = true;
    render.fogEndDistance = 45.0f;
    // Profile 5 has no fog: the switch goes off, and the far plane keeps its 1000 because there is
    // no fog end to clamp to.
    StartProfileOf({8192, 8});
    engine::GameObject& object = Adapter(Type::FogSettingsWithCameraClamping, true);
    EXPECT_FALSE(render.fog);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::Camera>()->farClipPlane, 1000.0f);
}

TEST_F(PerformanceAdapterTest, AnAdapterWithoutOnAwakeWaitsForOptimize) {
    StartProfileOf({2048, 8});
    engine::GameObject* object = nullptr;
    {
        engine::Engine::ConstructionScope scope(engine);
        object = &engine.CreateGameObject("Bulb");
        // Cleared inside the scope, before the callbacks run; after the scope it would come too
        // late to hold the adapter back.
        object->AddComponent<PerformanceAdapter>().OnAwake = false;
    }
    EXPECT_TRUE(object->activeSelf());
    object->GetComponent<PerformanceAdapter>()->Optimize();
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
