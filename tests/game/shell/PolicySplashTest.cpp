// The splash's privacy-policy gate: the first launch waits for the answer, accepting starts
// the ads layer and one load of the first round and is saved at once, and a later launch on the
// same data dir goes straight on.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameScenes.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/PolicyBot.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/shell/GameData.h"
#include "game/shell/SplashCallback.h"
#include "game/shell/SplashLoadingDummy.h"
#include "game/shell/SplashManager.h"
#include "game/shell/SplashPolicyPanel.h"
#include "game/shell/SplashSceneBuilder.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/MonetizationDebugger.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Sixty steps make one second, so the waits below can be read as seconds of play.
constexpr float frame = 1.0f / 60.0f;

// One launch of the app on a data dir: the splash, stepped by the test.
class Launch {
public:
    // GameData is reached through static calls and so outlives any one engine. Unloading it here
    // and again in the destructor makes each launch begin without the previous launch's data, as a
    // real restart would.
    explicit Launch(const std::filesystem::path& dataDir) : dataDir(dataDir) {
        GameData::Unload();
        RegisterGameScenes(engine);
        // The scene change is counted by the name of the incoming scene, so a second load of the
        // round would show up as 2 even though the active scene's name stays the same. The handler
        // holds this object's address, which is why copying is deleted below.
        engine.Scenes().activeSceneChanged.Subscribe([this](engine::Scene&, engine::Scene& next) {
            gameplayLoads += next.name() == GameplaySceneBuilder::sceneName ? 1 : 0;
        });
    }
    ~Launch() { GameData::Unload(); }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Needs a freshly built Launch. A test that has to act between building the splash and its
    // first frame loads the scene itself and steps once instead.
    void Start() {
        engine.Scenes().LoadScene(FirstSceneName());
        Step(2); // the splash is built, then its first frame runs
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(frame);
        }
    }
    // The cast drops the fraction, so float rounding can cost a frame. Callers therefore wait well
    // past the moment they test, 15 seconds being about 900 frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / frame)); }

    [[nodiscard]] SplashPolicyPanel* ShownPanel() const {
        return engine.FindObjectOfType<SplashPolicyPanel>();
    }
    [[nodiscard]] bool DebuggerMade() const {
        return engine.Find(MonetizationDebugger::objectName) != nullptr;
    }
    // Checks the handle before reading through it, so asking before any ads manager exists gives
    // false.
    [[nodiscard]] bool AdsStarted() const {
        return AdsManager::Instance && AdsManager::Instance->Initialized;
    }
    [[nodiscard]] std::string ActiveScene() { return engine.Scenes().GetActiveScene().name(); }
    // What prefs.json on disk says now, not what the store holds.
    [[nodiscard]] bool AcceptedOnDisk() const {
        // The parse is told not to throw, so a missing or broken file comes back as a discarded
        // value and counts as not accepted. Reading the file rather than the store is what lets a
        // test tell a saved answer from one held only in memory.
        std::ifstream in(dataDir / "prefs.json");
        const auto file = nlohmann::json::parse(in, nullptr, false);
        return !file.is_discarded() && file["entries"].contains(AdConstants::privacyPolicyKey) &&
               file["entries"][AdConstants::privacyPolicyKey]["int"] == 1;
    }
    [[nodiscard]] std::string Traffic() const {
        // The log is returned as one raw string for substring searches. If nothing has been
        // written yet, the result is empty.
        std::ifstream in(dataDir / "sdk-traffic.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Must stay declared above the engine, whose initializer reads it; members are built in
    // declaration order.
    std::filesystem::path dataDir;
    engine::Engine engine{{dataDir, 1, {}}};
    int gameplayLoads = 0;
};

TEST(PolicySplashTest, TheFirstLaunchWaitsForTheAnswerAndALaterLaunchOnTheSameDataGoesStraightOn) {
    testsupport::TempDir dir;
    {
        // The inner scope ends the first launch, engine included, before the second one opens the
        // same directory. Only what reached the disk can carry over.
        Launch first(dir.Path());
        first.Start();
        SplashPolicyPanel* panel = first.ShownPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(first.DebuggerMade());
        // Pressing three times with a frame after each shows that opening the policy can be
        // repeated and never counts as an answer.
        for (int press = 0; press < 3; ++press) {
            ASSERT_TRUE(panel->m_PolicyBtn->Click());
            first.Step();
        }
        // Twelve seconds give any timed load a chance to start, so an unchanged scene afterwards
        // means the gate is holding it back.
        first.StepSeconds(12.0f);
        EXPECT_EQ(first.ShownPanel(), panel) << "the policy button neither hides the panel";
        EXPECT_FALSE(first.engine.Prefs().HasKey(AdConstants::privacyPolicyKey)) << "nor stores anything";
        EXPECT_EQ(first.ActiveScene(), SplashSceneBuilder::sceneName) << "nothing loads before the answer";
        EXPECT_FALSE(first.AdsStarted());

        // Click runs the button's listeners within the call. No frame is stepped before the checks
        // that follow, so saving, starting the ads and hiding the panel must all have happened
        // inside the click itself.
        ASSERT_TRUE(panel->m_AcceptBtn->Click());
        EXPECT_TRUE(first.AcceptedOnDisk()) << "saved at once, before the frame ends";
        EXPECT_TRUE(first.AdsStarted());
        EXPECT_FALSE(panel->gameObject().activeSelf());
        EXPECT_TRUE(panel->IsAlive()) << "hidden, not destroyed";
        // The wait is long enough for the loading bar to run out and for a mistaken second load to
        // be counted too.
        first.StepSeconds(15.0f);
        EXPECT_EQ(first.gameplayLoads, 1) << "the first round loads once";
    }
    Launch second(dir.Path());
    second.Start();
    // With the answer already on disk the second launch shows no panel and makes no debugger
    // object, yet the ads layer is up after the same two frames that Start steps in the first
    // launch.
    EXPECT_EQ(second.ShownPanel(), nullptr);
    EXPECT_FALSE(second.DebuggerMade());
    EXPECT_TRUE(second.AdsStarted());
    second.StepSeconds(15.0f);
    EXPECT_EQ(second.gameplayLoads, 1);
}

// Stands in for the splash's callback and notes what the gate had done when it was told.
class RecordingCallback : public SplashCallback {
public:
    // Must be set before the gate calls back, since calling an empty std::function throws.
    std::function<void()> onAccepted;
    void OnPolicyAccepted() override { onAccepted(); }
};

// Checks the order inside Accept from within the callback: at that moment the ads must be running,
// while the stored answer and the panel are still unchanged. After Accept returns, both must have
// changed. Looking only at the end state could not tell one order from another.
TEST(PolicySplashTest, AcceptStartsTheAdsLayerAndTheCallbackBeforeStoringTheAnswerAndHidingThePanel) {
    testsupport::TempDir dir;
    Launch launch(dir.Path());
    launch.engine.Scenes().LoadScene(FirstSceneName());
    launch.Step(); // built; the gate's first frame is still to come
    auto* gate = launch.engine.FindObjectOfType<SplashManager>();
    ASSERT_NE(gate, nullptr);
    auto& callback = gate->gameObject().AddComponent<RecordingCallback>();
    // Counts the calls, because the expectations inside the lambda would pass unnoticed if it were
    // never run.
    int told = 0;
    callback.onAccepted = [&] {
        ++told;
        EXPECT_TRUE(launch.AdsStarted());
        EXPECT_FALSE(AdConstants::PolicyAccepted());
        EXPECT_TRUE(gate->PolicyPanel->activeSelf());
    };
    // Replaced after the splash is built and before the gate's first frame, so the gate sees the
    // recording callback from that frame on.
    gate->Callback = &callback;
    launch.Step();
    // The panel is read through a handle that has to be set by now, as the callback and the last
    // check both go through it.
    ASSERT_TRUE(gate->PolicyPanel);

    gate->Accept();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(AdConstants::PolicyAccepted());
    EXPECT_FALSE(gate->PolicyPanel->activeSelf());
}

TEST(PolicySplashTest, TheBotReadsThePolicyAcceptsItAndTheFirstRoundLoadsOnce) {
    testsupport::TempDir dir;
    Launch launch(dir.Path());
    BotOptions options;
    // The run has to go on past the start of play, so that the checks below see the loaded round
    // and could catch a second load.
    options.stopWhenPlayStarts = false;
    // The bot is attached and its options are set before Start, so it is already in place when the
    // splash and its policy panel appear.
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(launch.engine, options);
    auto* policyBot = bot->gameObject().GetComponent<PolicyBot>();
    ASSERT_NE(policyBot, nullptr);
    policyBot->options.openPolicyFirst = true;
    launch.Start();
    launch.StepSeconds(20.0f);
    EXPECT_EQ(policyBot->Accepted(), 1);
    EXPECT_TRUE(AdConstants::PolicyAccepted());
    // Searches the raw log for the call that opens a page, which is the trace left by the policy
    // button and not by accepting.
    EXPECT_NE(launch.Traffic().find(R"("call":"openURL")"), std::string::npos)
        << "the policy was opened first";
    EXPECT_EQ(launch.ActiveScene(), GameplaySceneBuilder::sceneName);
    EXPECT_EQ(launch.gameplayLoads, 1);
}

TEST(PolicySplashTest, TheLoadingCallbackRaisesItsEventOnceFillsItsBarAndLoadsTheSceneByBuildIndex) {
    testsupport::TempDir dir;
    // Two passes, without and with a listener on the event. The scene must load either way, so
    // raising the event with nobody subscribed must not stop the loading.
    for (const bool listened : {false, true}) {
        engine::Engine engine({dir.Path(), 1, {}});
        // Registration order gives the build index: "First" is 0 and "Second" is 1, the index the
        // callback is told to load.
        engine.Scenes().Register("First", [](engine::Scene&) {});
        engine.Scenes().Register("Second", [](engine::Scene&) {});
        engine::GameObject& object = engine.CreateGameObject("Splash");
        auto& bar = object.AddComponent<engine::ui::Image>();
        auto& callback = object.AddComponent<SplashLoadingDummy>();
        callback.LoadingBar = &bar;
        callback.LoadingDuration = 2.0f;
        callback.SceneToLoadIndex = 1;
        int raised = 0;
        if (listened) {
            callback.OnAccept.Subscribe([&raised] { ++raised; });
        }
        engine.Step(frame);
        callback.OnPolicyAccepted();
        EXPECT_EQ(raised, listened ? 1 : 0);
        // 110 frames are about 1.83 of the 2 seconds, so the bar is nearly full and the scene must
        // not have changed yet.
        for (int step = 0; step < 110; ++step) {
            engine.Step(frame);
        }
        EXPECT_NE(engine.Scenes().GetActiveScene().name(), "Second") << "not before the bar is full";
        // The bar dies with the splash when the new scene takes over. The handle turns false at
        // that point and ends the loop, where a plain pointer would be left dangling.
        const engine::Handle<engine::ui::Image> liveBar(&bar);
        float lastFill = 0.0f;
        // Reads the fill before each step, so lastFill keeps the value from the last frame in
        // which the bar was alive. With the 110 frames before it, the loop can reach frame 130,
        // past the 120 that the duration takes.
        for (int step = 0; step < 20 && liveBar; ++step) {
            lastFill = liveBar->fillAmount();
            engine.Step(frame);
        }
        EXPECT_GE(lastFill, 1.0f) << "the scene replaces the splash behind a full bar";
        EXPECT_EQ(engine.Scenes().GetActiveScene().name(), "Second")
            << (listened ? "with" : "without") << " listeners";
        // Checked again after the load, so an event raised a second time when the bar fills would
        // be caught.
        EXPECT_EQ(raised, listened ? 1 : 0);
    }
}

} // namespace
