// The ads test screen built from content/: its buttons press the facade's operations, the
// rewarded counters count paid videos only, three fingers switch off the automatic app-open ad,
// and opened on its own it brings the ads layer (facade and dispatcher) with it.

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "game/round/ScriptedAds.h"
#include "game/shell/TestAdsSceneBuilder.h"
#include "monetization/ads/RewardedAdAdapter.h"
#include "monetization/ads/TestAds.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AnalyticsManager.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

// Owns an engine with the app's scenes registered but loads nothing by itself. This lets a test
// put a scripted facade in place first, or leave it out and see what the screen creates.
class TestAdsScene {
public:
    explicit TestAdsScene(const std::filesystem::path& dir)
        : engine(std::make_unique<engine::Engine>(engine::EngineOptions{dir, 1, {}})) {
        RegisterGameScenes(*engine);
    }
    void Load() {
        engine->Scenes().LoadScene(TestAdsSceneBuilder::sceneName);
        Step(2); // built, then its first frame
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(frameSeconds);
        }
    }
    [[nodiscard]] TestAds& Controller() const {
        TestAds* controller = engine->FindObjectOfType<TestAds>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    // Clicks the first button with this name directly, with no frame stepped, so only effects that
    // happen inside the click are visible on return. An unknown name records a failure and returns
    // false.
    bool Press(const std::string& name) {
        for (engine::ui::Button* button : engine->FindObjectsOfType<engine::ui::Button>()) {
            if (button->gameObject().name == name) {
                return button->Click();
            }
        }
        ADD_FAILURE() << "no button " << name;
        return false;
    }
    // Returns what the first text object of this name shows at the moment. An unknown name records
    // a failure and gives an empty string.
    [[nodiscard]] std::string Text(const std::string& name) const {
        for (engine::ui::Text* text : engine->FindObjectsOfType<engine::ui::Text>()) {
            if (text->gameObject().name == name) {
                return text->text;
            }
        }
        ADD_FAILURE() << "no text " << name;
        return {};
    }

    std::unique_ptr<engine::Engine> engine;
};

// A facade on a scripted network made before the screen, so the screen uses it.
class TestAdsSceneTest : public testing::Test {
protected:
    // The members declared below are already built when this body runs, so the engine exists but
    // holds no screen yet. The scripted facade has to be added before Load, or the screen would
    // make its own and the counters read by the tests would not belong to it.
    TestAdsSceneTest() {
        network = roundtest::AddScriptedAds(*scene.engine);
        ads = AdsManager::Instance.Get();
        scene.Load();
    }

    testsupport::TempDir dir;
    // Declared after the directory it uses, so the engine is gone before the directory is removed.
    TestAdsScene scene{dir.Path()};
    std::shared_ptr<roundtest::ScriptedNetwork> network;
    AdsManager* ads = nullptr;
};

TEST_F(TestAdsSceneTest, TheBannerShowsAtTheFirstFrameAndTheFormatButtonsWorkTheFacade) {
    EXPECT_TRUE(ads->BannerStatus) << "shown at the screen's first frame";
    struct Row {
        const char* button;
        std::function<bool()> effect;
    };
    // The order of the rows matters. Hide comes before show because the banner is already up, so
    // each press has to change something. The rewarded counter runs on from row to row, 1 and then
    // 2, and the placement name tells which of the two buttons played the video.
    const Row rows[] = {
        {"BannerHideButton", [&] { return !ads->BannerStatus; }},
        {"BannerShowButton", [&] { return ads->BannerStatus; }},
        {"MrecShowButton", [&] { return ads->MrecStatus; }},
        {"MrecHideButton", [&] { return !ads->MrecStatus; }},
        {"InterstitialButton",
         [&] { return network->interstitialsShown == 1 && AnalyticsManager::PlacementName == "TestAds"; }},
        {"RewardedButton",
         [&] { return network->rewardedShown == 1 && AnalyticsManager::PlacementName == "TestAds_Count"; }},
        {"AdapterRewardedButton",
         [&] { return network->rewardedShown == 2 && AnalyticsManager::PlacementName == "TestAds_Adapter"; }},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(scene.Press(row.button)) << row.button;
        // Checked with no frame in between, so each button must reach the facade within its click.
        EXPECT_TRUE(row.effect()) << row.button;
    }
}

// Follows the reward from the network through the dispatcher to the counter's text. The second
// reward event arrives without a new video and must leave the count at 1.
TEST_F(TestAdsSceneTest, EachCounterCountsOnlyThePaidVideosOfItsButton) {
    ASSERT_TRUE(scene.Press("RewardedButton"));
    EXPECT_EQ(scene.Text("RewardCounter"), "Reward Count : 0") << "nothing before the reward";
    ads->InvokeReward();
    scene.Step(); // the reward reaches the game in the dispatcher's drain
    ads->InvokeReward();
    scene.Step();
    EXPECT_EQ(scene.Text("RewardCounter"), "Reward Count : 1") << "a duplicate reward event pays once";

    ASSERT_TRUE(scene.Press("AdapterRewardedButton"));
    ads->InvokeReward();
    scene.Step();
    EXPECT_EQ(scene.Text("AdapterCounter"), "Adapter rewards : 1");
    // The plain counter is read again after the adapter's reward, which shows that the two buttons
    // do not share a count.
    EXPECT_EQ(scene.Controller().rewardCount, 1);
}

// Here the adapter is made by code, with nothing subscribed to its reward event. The video must
// still play, and a reward that arrives with nobody listening has to pass without trouble.
TEST_F(TestAdsSceneTest, AnAdapterWithoutListenersPlaysTheVideoAndRaisesNothing) {
    auto& adapter = scene.engine->CreateGameObject("Bare").AddComponent<RewardedAdAdapter>();
    adapter.PlacementName = "Bare";
    adapter.CallRewardedAd();
    EXPECT_EQ(network->rewardedShown, 1);
    ads->InvokeReward();
    scene.Step();
    EXPECT_EQ(adapter.OnRewardComplete.ListenerCount(), 0u);
}

TEST_F(TestAdsSceneTest, ThreeFingersAtOnceSwitchOffTheAutomaticAppOpenAd) {
    // Both values are set to the opposite of what the gesture should leave or would hide, so the
    // change below can come only from the third finger.
    ads->SkipFirstAppopen = false;
    ads->Applovin->ShowAppOpenOnLoad = true;
    auto& input = scene.engine->Module<engine::input::Input>();
    input.QueuePress(0, {1.0f, 1.0f});
    input.QueuePress(1, {2.0f, 2.0f});
    scene.Step();
    EXPECT_TRUE(ads->Applovin->ShowAppOpenOnLoad) << "two fingers are not the gesture";
    // The first two presses were never released, so this makes three held together. The fingers
    // need not land in the same frame.
    input.QueuePress(2, {3.0f, 3.0f});
    scene.Step();
    EXPECT_TRUE(scene.Controller().flag);
    EXPECT_FALSE(ads->Applovin->ShowAppOpenOnLoad);
}

TEST_F(TestAdsSceneTest, ReloadBuildsAFreshScreenOnTheSameFacade) {
    // A handle rather than a pointer, because it turns false when the object is destroyed.
    // Comparing addresses would prove little, as the new screen could be given the same memory.
    const engine::Handle<TestAds> before(&scene.Controller());
    ASSERT_TRUE(scene.Press("ReloadButton"));
    scene.Step(2);
    EXPECT_FALSE(before) << "the old screen is gone";
    EXPECT_NE(&scene.Controller(), nullptr);
    EXPECT_EQ(AdsManager::Instance.Get(), ads);
}

// Uses no fixture, since the scripted facade there would hide what is tested: that the screen
// creates the ads layer when none exists.
TEST(TestAdsOnItsOwnTest, OpenedFirstItCreatesTheAdsLayerOnceAndStartsIt) {
    testsupport::TempDir dir;
    TestAdsScene scene(dir.Path());
    scene.Load();
    AdsManager* ads = AdsManager::Instance.Get();
    ASSERT_NE(ads, nullptr);
    // One more frame after Load lets the facade's start-up routine run before its flag is read.
    scene.Step();
    EXPECT_TRUE(ads->Initialized) << "its start-up routine runs";
    EXPECT_TRUE(ThreadDispatcher::IsInitialized());
    EXPECT_EQ(scene.engine->FindObjectsOfType<AdsManager>().size(), 1u);

    // The facade outlives the reload, so the rebuilt screen has to find it and not add another.
    ASSERT_TRUE(scene.Press("ReloadButton"));
    scene.Step(2);
    EXPECT_EQ(scene.engine->FindObjectsOfType<AdsManager>().size(), 1u) << "a reload makes no second facade";
    EXPECT_EQ(AdsManager::Instance.Get(), ads);
}

} // namespace
