// The device profile's fog, camera range and bulbs in the real "Gameplay" scene, and the
// polaroid's picture camera.

#include "device/DeviceProfile.h"
#include "device/PerformanceAdapter.h"
#include "device/PerformanceSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/round/RoundSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::RoundSession;
using roundtest::SaveRecord;
using Type = PerformanceAdapter::PerfromanceType;

// Checks how a device's profile shapes the loaded scene. LoadOn chooses the device and lets
// PerformanceSettings pick the profile, then builds the scene, whose adapters apply that profile
// to the camera, the fog and the bulbs. The parameterised test compares the results with one
// ProfileCase. A separate test ties the picture camera to the image on the polaroid.
struct ProfileCase {
    device::DeviceHardware device;
    // Selects both the arena to load and the entry expected from the adapter's fog colours.
    int environment;
    bool fog;
    bool bulbs;
};

class DeviceProfileSceneTest : public ::testing::TestWithParam<ProfileCase> {
protected:
    testsupport::TempDir dir;

    // The order matters: the device is set before PerformanceSettings exists, and the settings get
    // one frame before the scene loads, so the adapters find a finished choice.
    GameplayHandler& LoadOn(RoundSession& session, device::DeviceHardware device) {
        session.Engine().Module<device::DeviceProfile>().PlayAs(device);
        session.Engine().CreateGameObject("Performance").AddComponent<PerformanceSettings>();
        session.Step(); // the profile is chosen at its first frame, before the scene is built
        return session.Load();
    }

    static std::vector<PerformanceAdapter*> Adapters(engine::Engine& engine, Type type) {
        std::vector<PerformanceAdapter*> found;
        // Passing true brings in inactive objects. Without it, bulbs switched off by the profile
        // would be missing from the result, and the test could not check them.
        for (PerformanceAdapter* adapter : engine.FindObjectsOfType<PerformanceAdapter>(true)) {
            if (adapter->m_PerfromanceType == type) {
                found.push_back(adapter);
            }
        }
        return found;
    }
};

// Starts at the object itself and climbs to the root, so a match at any depth counts. Names are
// compared exactly.
bool InsideObjectNamed(const engine::GameObject& object, std::string_view name) {
    for (const engine::Transform* t = &object.transform; t; t = t->parent()) {
        if (t->gameObject().name == name) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_P(DeviceProfileSceneTest, FogRangeAndBulbsFollowTheProfile) {
    const ProfileCase& profile = GetParam();
    // Written before the session is created, so the round loads the arena of this case and not the
    // tutorial.
    SaveRecord(dir.Path(), [&](GameData& data) {
        data.isTutorial = false;
        data.currentEnvironmentIndex = profile.environment;
    });
    RoundSession session(dir.Path());
    GameplayHandler& round = LoadOn(session, profile.device);

    const auto* camera = round.playerCamera->GetComponent<engine::Camera>();
    const auto* adapter = round.playerCamera->GetComponent<PerformanceAdapter>();
    ASSERT_TRUE(camera && adapter) << "the fog adapter sits on the player camera's object";
    ASSERT_EQ(adapter->m_PerfromanceType, Type::FogSettingsWithCameraClamping);
    const auto& render = session.Engine().Module<engine::RenderSettings>();
    EXPECT_EQ(render.fog, profile.fog);
    if (profile.fog) {
        // With fog, the camera sees no further than the distance where the fog ends, so nothing is
        // drawn that it would hide completely.
        EXPECT_EQ(camera->farClipPlane, render.fogEndDistance);
        EXPECT_LT(camera->farClipPlane, 100.0f);
        EXPECT_EQ(render.fogColor, adapter->fogColors.at(static_cast<std::size_t>(profile.environment)));
    } else {
        EXPECT_EQ(camera->farClipPlane, 1000.0f);
    }

    // A bulb applies the profile when it is first shown, with its arena.
    ASSERT_TRUE(round.currentEnvironment);
    const std::string arena = round.currentEnvironment->name;
    // Counts the bulbs examined, as the loop would pass silently if none belonged to the arena.
    std::size_t shown = 0;
    for (const PerformanceAdapter* bulb : Adapters(session.Engine(), Type::BulbSettings)) {
        if (InsideObjectNamed(bulb->gameObject(), arena)) {
            ++shown;
            // Reads the bulb's own flag, which the state of its parents does not affect.
            EXPECT_EQ(bulb->gameObject().activeSelf(), profile.bulbs) << bulb->gameObject().name;
        }
        // Applies to the bulbs of every arena, not just the current one, so it stands outside the
        // condition.
        EXPECT_FALSE(InsideObjectNamed(bulb->gameObject(), "RedCarpetArrows"))
            << "the arrows show only after tickets are declined; the bulbs are their own objects";
    }
    EXPECT_GE(shown, 2u) << "bulbs on both sides of the arena's arrows";
}

// Covers three outcomes: fog without bulbs, neither, and bulbs without fog. The two fog cases use
// different environments, so two colour entries are checked.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceProfileSceneTest,
                         ::testing::Values(ProfileCase{{1024, 4}, 0, true, false},
                                           ProfileCase{{2048, 8}, 1, true, false},
                                           ProfileCase{{3072, 8}, 0, false, false},
                                           ProfileCase{{8192, 8}, 1, false, true}));

TEST(PolaroidPictureTest, ThePictureCameraDrawsThePictureThePolaroidShows) {
    testsupport::TempDir dir;
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    const auto* camera = round.playerPictureCamera->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Checked first, because an empty target would equal an empty sprite and let the last
    // comparison pass for nothing.
    EXPECT_FALSE(camera->targetTexture.empty()) << "it draws a picture, not the screen";
    const engine::Transform* picture = round.polaroidFrame->transform.Find("PlayerPicture");
    ASSERT_NE(picture, nullptr);
    const auto* image = picture->gameObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    // The shared texture name is the link: the camera draws into it and the polaroid's image shows
    // it, so changing one side alone breaks the picture.
    EXPECT_EQ(image->sprite, camera->targetTexture);
}
