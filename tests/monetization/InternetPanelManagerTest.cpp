// The connectivity watch: the no-internet panel at a scene load while offline, by polling, and
// the cases where it never shows.

#include "monetization/services/InternetPanelManager.h"

#include "AdsWorld.h"
#include "engine/ResourceTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/services/CheckInternetOverTime.h"
#include "monetization/services/NoInternetPanel.h"

#include <gtest/gtest.h>

namespace {

using adstest::AdsWorld;

constexpr const char* nextScene = "Next";

// The ads layer with a bare panel template and a second, empty scene to load.
class PanelWorld : public AdsWorld {
public:
    // The base class builds the ads layer first. The panel template and the second scene are
    // registered straight after it, before a test can load a scene or let the watch ask for the
    // panel.
    explicit PanelWorld(const std::string& config, const std::function<void(engine::PrefsStore&)>& prefs = {},
                        const char* visibility = "OnSceneChange")
        : AdsWorld(config, prefs, WithVisibility(visibility)) {
        engine.Module<engine::ResourceTemplates>().Register(
            InternetPanelManager::internetPanelPath,
            engine::Prefab{"InternetPanel",
                           [](engine::GameObject& root) { root.AddComponent<NoInternetPanel>(); }});
        engine.Scenes().Register(nextScene, [](engine::Scene&) {});
    }

    // The test ad units with the scene's value of the watch's visibility.
    static std::string WithVisibility(const char* visibility) {
        // Parsed and written back rather than edited as text, so a value already present is
        // replaced and not repeated.
        auto values = nlohmann::json::parse(adstest::adUnits);
        values["InternetPopupVisibility"] = visibility;
        return values.dump();
    }

    InternetPanelManager& Watch() const { return *ads->InternetPanel; }
    [[nodiscard]] bool PanelUp() const { return engine.FindObjectOfType<NoInternetPanel>() != nullptr; }
    void LoadNextScene() {
        // The step gives the load and the watch that reacts to it a frame to run before the test
        // looks at the panel.
        engine.Scenes().LoadScene(nextScene);
        Step(0.1f);
    }
    [[nodiscard]] int EventCount(const std::string& state) const {
        std::ifstream in(dir.Path() / "events.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            // The event's payload is JSON stored as a string inside a JSON line, so its quotes
            // stand in the file with backslashes. For "Show" the text searched for is
            // {\"Monetization\":{\"InternetPopup\":\"Show\"}}.
            count += line.find("{\\\"Monetization\\\":{\\\"InternetPopup\\\":\\\"" + state + "\\\"}}") !=
                             std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }
    [[nodiscard]] int Toasts() const {
        int count = 0;
        for (const auto& line : Traffic("android")) {
            count += line.value("call", "") == "showToast" &&
                     line.value("message", "") == "No Internet Connection!";
        }
        return count;
    }
    [[nodiscard]] bool AudioPaused() { return engine.Module<engine::AudioSystem>().IsPauseHeld(); }
};

// The device starts offline and the connection returns at second 20.
const char* const offlineUntil20 =
    R"({"network": {"online": false, "changes": [{"at": 20, "online": true}]}})";

// Goes through one whole outage: the panel appears, survives another scene load and a failed
// retry, ignores the returning connection, and leaves at the next retry. Time scale, audio and
// banner must change with it and come back.
TEST(InternetPanelManagerTest, OfflineAtASceneLoadTheGameStandsStillUntilARetryFindsTheConnection) {
    PanelWorld world(offlineUntil20);
    world.ads->Initialize_AdNetworks();
    world.ads->ShowBanner();
    world.LoadNextScene();
    ASSERT_TRUE(world.PanelUp());
    EXPECT_FALSE(world.ads->BannerStatus) << "banners hide behind the panel";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(world.AudioPaused());
    EXPECT_EQ(world.EventCount("Show"), 1);

    world.LoadNextScene(); // still offline: the same panel stays, kept across the load
    // The count of objects and the unchanged event count together show that no second panel was
    // created or reported.
    EXPECT_EQ(world.engine.FindObjectsOfType<NoInternetPanel>().size(), 1u);
    EXPECT_EQ(world.EventCount("Show"), 1);

    NoInternetPanel& panel = *world.engine.FindObjectOfType<NoInternetPanel>();
    // The retry fails while the device is offline: the panel stays and the user is told by a
    // toast.
    panel.Panel_RetryBtn();
    world.Step(0.1f);
    EXPECT_TRUE(world.PanelUp());
    EXPECT_EQ(world.Toasts(), 1) << "an English system gets the toast";

    // With a time scale of 0 nothing is added to the game time, so the two readings can be
    // compared exactly. The connection still returns, as its change does not depend on that clock.
    const double stoodAt = world.engine.Clock().time;
    world.StepUntil([] { return AdConstants::InternetAvailable(); });
    EXPECT_EQ(world.engine.Clock().time, stoodAt) << "the game clock stands still while the panel is up";
    EXPECT_TRUE(world.PanelUp()) << "at a scene change or a retry only";

    world.engine.FindObjectOfType<NoInternetPanel>()->Panel_RetryBtn();
    world.Step(0.1f);
    EXPECT_FALSE(world.PanelUp());
    // The watch must let go of the removed panel as well.
    EXPECT_FALSE(world.Watch().Panel);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(world.AudioPaused());
    EXPECT_TRUE(world.ads->BannerStatus) << "and come back with it gone";
    EXPECT_EQ(world.EventCount("Hide"), 1);
    EXPECT_EQ(world.Toasts(), 1);
}

// No retry is pressed here: the scene load alone finds the connection and takes the panel away.
TEST(InternetPanelManagerTest, BackOnlineTheNextSceneLoadRemovesThePanel) {
    PanelWorld world(offlineUntil20);
    world.LoadNextScene(); // the scene watch runs before the ads layer starts
    ASSERT_TRUE(world.PanelUp());
    world.StepUntil([] { return AdConstants::InternetAvailable(); });
    world.LoadNextScene();
    EXPECT_FALSE(world.PanelUp());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(world.EventCount("Hide"), 1);
}

// With a German system, retry opens the network settings instead of showing the toast, which is
// left as the fallback when they cannot be opened. The device stays offline, so the panel remains
// in both cases.
TEST(InternetPanelManagerTest, OnANonEnglishSystemRetryOpensTheNetworkSettingsAndToastsOnlyWhenTheyFail) {
    struct Case {
        const char* settings;
        int toasts;
    };
    for (const Case& c : {Case{"opens", 0}, Case{"fails", 1}}) {
        PanelWorld world(std::string(R"({"language": "German", "network": {"online": false, "settings": ")") +
                         c.settings + "\"}}");
        world.LoadNextScene();
        ASSERT_TRUE(world.PanelUp()) << c.settings;
        world.engine.FindObjectOfType<NoInternetPanel>()->Panel_RetryBtn();
        world.Step(0.1f);
        EXPECT_EQ(world.Count("android", "openNetworkSettings"), 1) << c.settings;
        EXPECT_EQ(world.Toasts(), c.toasts) << c.settings;
        EXPECT_TRUE(world.PanelUp()) << c.settings;
    }
}

// Each row is offline all the time and goes through both triggers, the polling and a scene load,
// without a panel.
TEST(InternetPanelManagerTest, ThePanelNeverShowsWhenSwitchedOffRemotelyWhenAdsAreRemovedOrWhenNeverAsked) {
    struct Case {
        const char* name;
        const char* visibility;
        bool adsRemoved;
        bool showInternetPopup;
        // True in one row only. Removed ads prevent the polling from being set up, but the remote
        // switch does not: the component is there and the panel is held back later.
        bool polls; // a CheckInternetOverTime was set up
    };
    const Case cases[] = {
        {"remote switch off, scene watch", "OnSceneChange", false, false, false},
        {"remote switch off, polling", "OnUpdateLoop", false, false, true},
        {"ads removed, polling", "OnUpdateLoop", true, true, false},
        {"ads removed, scene watch", "OnSceneChange", true, true, false},
        {"never", "NeverShow", false, true, false},
    };
    for (const Case& c : cases) {
        PanelWorld world(R"({"network": {"online": false}})",
                         [&c](engine::PrefsStore& prefs) {
                             prefs.SetInt(AdConstants::removeAdsKey, c.adsRemoved ? 1 : 0);
                         },
                         c.visibility);
        // The current settings are copied and only one field is changed, so the others keep their
        // values.
        AdsRemoteSettings settings = AdsManager::RemoteSettings();
        settings.ShowInternetPopup = c.showInternetPopup;
        AdsManager::SetRemoteSettings(settings);
        world.Watch().Initialize();
        // The first poll comes after about 2 seconds, so 4 seconds are enough for one that would
        // wrongly show the panel.
        world.Step(4.0f);
        world.LoadNextScene();
        EXPECT_FALSE(world.PanelUp()) << c.name;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.name;
        EXPECT_EQ(world.ads->gameObject().GetComponent<CheckInternetOverTime>() != nullptr, c.polls)
            << c.name;
    }
}

TEST(InternetPanelManagerTest,
     PollingShowsThePanelAtTheFirstPollAfterTheConnectionGoesAndRemovesItAtTheFirstAfterItComes) {
    PanelWorld world(R"({"network": {"changes": [{"at": 5, "online": false}, {"at": 10, "online": true}]}})",
                     {}, "OnUpdateLoop");
    world.ads->Initialize_AdNetworks();
    double shownAt = -1.0;
    double goneAt = -1.0;
    world.StepUntil(
        [&] {
            // Unscaled time is needed because the panel stops the game clock.
            const double now = world.engine.Clock().unscaledTime;
            // -1 means not seen yet, so only the first sighting is recorded, and the disappearance
            // counts only after the panel has been up.
            if (shownAt < 0.0 && world.PanelUp()) {
                shownAt = now;
            }
            if (shownAt >= 0.0 && goneAt < 0.0 && !world.PanelUp()) {
                goneAt = now;
            }
            return goneAt >= 0.0;
        },
        20.0f);
    EXPECT_GT(shownAt, 5.0);
    // Lost at second 5, plus up to one second until the next poll, plus a tenth for the frames:
    // 6.1. The return at second 10 gives 11.1 in the same way.
    EXPECT_LE(shownAt, 6.1) << "within about a second of losing the connection";
    EXPECT_GT(goneAt, 10.0);
    EXPECT_LE(goneAt, 11.1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(world.EventCount("Show"), 1);
    EXPECT_EQ(world.EventCount("Hide"), 1);
}

TEST(InternetPanelManagerTest, ADeviceThatStartsOfflineIsReportedAtTheFirstPollAboutTwoSecondsIn) {
    PanelWorld world(R"({"network": {"online": false}})", {}, "OnUpdateLoop");
    world.Watch().Initialize();
    // Measured from Initialize, so the time spent building the world does not count.
    const double start = world.engine.Clock().unscaledTime;
    ASSERT_TRUE(world.StepUntil([&world] { return world.PanelUp(); }, 5.0f));
    EXPECT_NEAR(world.engine.Clock().unscaledTime - start, 2.0, 0.1);
}

} // namespace
