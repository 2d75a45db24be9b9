// The app's scene flow: the splash brings up "Gameplay" behind its bar, the persistent app
// manager and loading handler survive scene loads, and scene changes take the bar's time.

#include "device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/JsonField.h"
#include "engine/ResourceCache.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/GameScenes.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingHandler.h"
#include "game/shell/MainMenuSceneBuilder.h"
#include "game/shell/SplashHandler.h"
#include "game/shell/SplashSceneBuilder.h"
#include "oa/BuildPaths.h"
#include "support/PolicyAccepted.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr float frame = 1.0f / 60.0f;

// Gives each test an engine on its own directory with the app's scenes registered. The directory
// is declared before the engine, so it exists when the engine is built and is removed only after
// the engine is gone.
class ShellFlowTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    // Counts scene changes rather than names, so a change from "Gameplay" to "Gameplay" can still
    // be seen.
    int sceneChanges = 0;

    void SetUp() override {
        RegisterGameScenes(engine);
        engine.Scenes().activeSceneChanged.Subscribe(
            [this](engine::Scene&, engine::Scene&) { ++sceneChanges; });
    }

    // Steps frames until `done` holds; returns how many it took (fails after `limit`).
    int StepUntil(const std::function<bool()>& done, int limit = 2000) {
        // The condition is tested after each step and not before the first, so at least one frame
        // always runs and the smallest result is 1. The default limit of 2000 frames is about 33
        // seconds.
        for (int frames = 1; frames <= limit; ++frames) {
            engine.Step(frame);
            if (done()) {
                return frames;
            }
        }
        // This failure does not stop the test: the caller goes on with the limit as its frame
        // count.
        ADD_FAILURE() << "condition not reached in " << limit << " frames";
        return limit;
    }

    [[nodiscard]] std::string ActiveScene() { return engine.Scenes().GetActiveScene().name(); }

    void StartAtTheSplash() {
        // The policy answer is stored before the scene loads; otherwise the splash would wait for
        // a tap that these tests never make.
        testsupport::AcceptedPolicyEarlier(engine);
        engine.Scenes().LoadScene(FirstSceneName());
        // LoadScene only asks for the scene; it is the active one after this step.
        engine.Step(frame);
        ASSERT_EQ(ActiveScene(), SplashSceneBuilder::sceneName);
    }

    void PlayUntilGameplay() {
        StartAtTheSplash();
        StepUntil([this] { return ActiveScene() == "Gameplay"; });
    }

    // Reads the duration from the same content file that the splash is built from, so a change to
    // that value moves the expected time with it.
    [[nodiscard]] static int SplashLoadingSeconds() {
        const auto document = engine::JsonDocument::Load(std::filesystem::path(OA_CONTENT_DIR) /
                                                         SplashSceneBuilder::contentFile);
        return document.Root().Get("splash").Get("loadingDuration").Int();
    }
};

TEST_F(ShellFlowTest, TheSplashReachesGameplayBehindItsBar) {
    StartAtTheSplash();
    const double start = engine.Clock().time;
    float lastFill = 0.0f;
    bool barShown = false;
    bool fillNeverFell = true;
    const int frames = StepUntil([&] {
        // Tested first because the splash's objects are gone once the scene has changed. lastFill
        // then still holds the fill of the final splash frame.
        if (ActiveScene() != SplashSceneBuilder::sceneName) {
            return true;
        }
        const auto* splash = engine.FindObjectOfType<SplashHandler>();
        // Remembers whether the bar was visible in any frame, while the next line fails for good
        // as soon as the fill drops below the frame before.
        barShown = barShown || splash->loadingBarGO->activeInHierarchy();
        fillNeverFell = fillNeverFell && splash->LoadingFill->fillAmount() >= lastFill;
        lastFill = splash->LoadingFill->fillAmount();
        return false;
    });
    EXPECT_EQ(ActiveScene(), "Gameplay");
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(fillNeverFell);
    EXPECT_FLOAT_EQ(lastFill, 1.0f) << "the scene activates only behind a full bar";
    // Three frames, or 0.05 seconds, allow for the frames spent on starting and on activating the
    // scene.
    EXPECT_NEAR(engine.Clock().time - start, SplashLoadingSeconds(), 3 * frame) << frames << " frames";
    ASSERT_TRUE(GameManager::instance);
    ASSERT_TRUE(LoadingHandler::instance);
    EXPECT_FALSE(LoadingHandler::instance->canvasGO->activeSelf());
}

// Reloads the scene that is already active, so the scene name says nothing about progress and the
// change counter is used instead.
TEST_F(ShellFlowTest, ChangeSceneTakesTheWholeDurationAndActivatesTheFrameAfterTheBarIsFull) {
    PlayUntilGameplay();
    LoadingHandler& loading = *LoadingHandler::instance;
    const int changesBefore = sceneChanges;
    const int unloadsBefore = engine.Module<engine::ResourceCache>().UnloadRequests();
    const double start = engine.Clock().time;

    loading.ChangeScene("Gameplay", 2);
    // Checked before any step: the cover and the request to unload resources must both come from
    // the call itself.
    EXPECT_TRUE(loading.canvasGO->activeSelf());
    EXPECT_EQ(engine.Module<engine::ResourceCache>().UnloadRequests(), unloadsBefore + 1);

    // Stays at -1 if the bar never fills, and then the frame comparison below expects 0 and fails.
    int barFullAt = -1;
    bool coveredWhileWaiting = true;
    const int activatedAt = StepUntil([&] {
        // Leaves before looking at the cover, because the cover is hidden once the scene changes
        // and would be taken for a gap.
        if (sceneChanges > changesBefore) {
            return true;
        }
        coveredWhileWaiting = coveredWhileWaiting && loading.canvasGO->activeSelf();
        if (barFullAt < 0 && loading.fillImage->fillAmount() >= 1.0f) {
            barFullAt = static_cast<int>(engine.Clock().frameCount);
        }
        return false;
    });
    EXPECT_TRUE(coveredWhileWaiting);
    // The bar is seen full in one frame and the scene is active in the next: full at frame 300
    // means active at 301.
    EXPECT_EQ(static_cast<int>(engine.Clock().frameCount), barFullAt + 1);
    // Two seconds are 120 frames, and the tolerance of one and a half frames allows a result that
    // is one frame off, but not two.
    EXPECT_NEAR(engine.Clock().time - start, 2.0, frame * 1.5) << activatedAt << " frames";
    EXPECT_EQ(ActiveScene(), "Gameplay");
    EXPECT_FALSE(loading.canvasGO->activeSelf()) << "hidden once the active scene changed";
}

TEST_F(ShellFlowTest, LaterCopiesOfTheSingletonsRemoveThemselvesAndTheFirstKeepsItsState) {
    PlayUntilGameplay();
    GameManager* manager = GameManager::instance.Get();
    LoadingHandler* loading = LoadingHandler::instance.Get();
    // A mark set on the first manager, to show that the state survives along with the object.
    manager->fromGameplay = true;

    engine.Scenes().LoadScene(SplashSceneBuilder::sceneName); // holds a second copy of each
    // The first step brings in the splash with its second copies, and the next gives those copies
    // a frame to go.
    engine.Step(frame);
    engine.Step(frame);

    EXPECT_EQ(GameManager::instance.Get(), manager);
    EXPECT_EQ(LoadingHandler::instance.Get(), loading);
    EXPECT_TRUE(manager->fromGameplay);
    // Passing true also finds inactive objects, so a copy that was only switched off would still
    // be counted.
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<LoadingHandler>(true).size(), 1u);
}

TEST_F(ShellFlowTest, TheHomePathReachesTheMainMenuWithFromGameplayKept) {
    PlayUntilGameplay();
    GameManager::instance->fromGameplay = true;
    // Four seconds are about 240 frames, far inside the limit of StepUntil.
    LoadingHandler::instance->ChangeScene(MainMenuSceneBuilder::sceneName, 4);
    StepUntil([this] { return ActiveScene() == MainMenuSceneBuilder::sceneName; });
    EXPECT_NE(engine.FindObjectOfType<engine::Camera>(), nullptr);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_TRUE(GameManager::instance->fromGameplay);
}

struct HapticCase {
    device::DeviceHardware device;
    int expectedTaps;
};

// The fixture already derives from the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class SoftImpactTest : public ShellFlowTest, public ::testing::WithParamInterface<HapticCase> {};

TEST_P(SoftImpactTest, PlaysOnlyWhereTheProfileAllowsVibration) {
    // Set before the splash starts, so the profile picked in its first frame is the one for this
    // device.
    engine.Module<device::DeviceProfile>().PlayAs(GetParam().device);
    StartAtTheSplash();
    engine.Step(frame); // the device profile is chosen at its first frame
    GameManager::instance->Haptic_SoftImpact();
    const auto& haptics = engine.Module<engine::Haptics>();
    EXPECT_EQ(haptics.Taps(engine::HapticPreset::SoftImpact), GetParam().expectedTaps);
    // The total must match as well, which rules out an extra tap with another preset.
    EXPECT_EQ(haptics.TotalTaps(), GetParam().expectedTaps);
}

// With the second number kept at 8, going from 3072 to 4096 turns no tap into one. The last case
// lowers the second number to 2 and still taps.
INSTANTIATE_TEST_SUITE_P(Devices, SoftImpactTest,
                         ::testing::Values(HapticCase{{3072, 8}, 0}, HapticCase{{4096, 8}, 1},
                                           HapticCase{{8192, 2}, 1}));

} // namespace
