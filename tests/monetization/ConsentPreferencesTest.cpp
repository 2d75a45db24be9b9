// The privacy-options button of a settings screen on the consent SDK stand-in: shown only where
// the options are required, the loading panel while they open, and what a closed or failed form
// leaves behind.

#include "monetization/services/ConsentPreferences.h"

#include "AdsWorld.h"
#include "monetization/services/AdmobConsentController.h"

#include <gtest/gtest.h>

namespace {

using adstest::AdsWorld;

// Plain pointers to objects that belong to the world's engine, so a Screen must not be used after
// its AdsWorld is gone.
struct Screen {
    ConsentPreferences* preferences = nullptr;
    engine::GameObject* loading = nullptr;
    engine::GameObject* button = nullptr;
};

Screen AddSettingsScreen(AdsWorld& world) {
    Screen screen;
    engine::GameObject& object = world.engine.CreateGameObject("Settings");
    screen.loading = &world.engine.CreateGameObject("LoadingPanel", &object.transform);
    // Hidden from the beginning, so a visible panel later on is the work of OpenSettings.
    screen.loading->SetActive(false);
    screen.button = &world.engine.CreateGameObject("SettingsBtn", &object.transform);
    screen.preferences = &object.AddComponent<ConsentPreferences>();
    // Both references are set before the first step, because the component decides in its first
    // frame whether the button shows.
    screen.preferences->LoadingPanel = screen.loading;
    screen.preferences->SettingsBtn = screen.button;
    world.Step(0.05f); // its first frame
    return screen;
}

// The last two rows separate the requirement from the region: an EEA user with status Unknown gets
// no button, and a user outside it with status Required does.
TEST(ConsentPreferencesTest, TheButtonShowsExactlyWhenThePrivacyOptionsAreRequired) {
    struct Case {
        const char* config;
        bool shown;
    };
    for (const Case& c : {Case{R"({"consent":{"region":"EEA"}})", true}, Case{R"({"consent":{}})", false},
                          Case{R"({"consent":{"region":"EEA","privacyOptions":"Unknown"}})", false},
                          Case{R"({"consent":{"privacyOptions":"Required"}})", true}}) {
        AdsWorld world(c.config);
        ASSERT_TRUE(world.Start());
        const Screen screen = AddSettingsScreen(world);
        EXPECT_EQ(screen.button->activeSelf(), c.shown) << c.config;
    }
}

TEST(ConsentPreferencesTest, AChangedAnswerIsStoredAndPushedToTheOtherSdks) {
    AdsWorld world(R"({"consent":{"region":"EEA","answer":"1111111111"}})");
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(AdmobConsentController::isPersonalized());
    // The start may already have pushed the consent, so only the difference from this count
    // matters.
    const int pushes = world.Count("attribution", "trackThirdPartySharing");
    // The user refuses purpose 4 this time.
    Screen screen = AddSettingsScreen(world);
    // With a person as viewer the form stays open until Answer is called, which gives the test
    // time to see the loading panel.
    world.engine.Module<sdk::ConsentSdk>().SetViewer(sdk::FormViewer::Person);
    screen.preferences->OpenSettings();
    world.Step(0.5f);
    EXPECT_TRUE(screen.loading->activeSelf());
    EXPECT_TRUE(world.engine.Module<sdk::ConsentSdk>().ShowingForm());
    // The fourth character is 0 and the other nine are 1: this one refusal is enough to end
    // personalised ads.
    world.engine.Module<sdk::ConsentSdk>().Answer("1110111111");
    world.Step(0.1f);
    EXPECT_FALSE(screen.loading->activeSelf());
    EXPECT_TRUE(screen.button->activeSelf());
    EXPECT_FALSE(AdmobConsentController::isPersonalized());
    EXPECT_EQ(world.Count("attribution", "trackThirdPartySharing"), pushes + 1);
}

// The form fails instead of opening. The loading panel must still go away, and since no answer
// changed, nothing is stored or pushed.
TEST(ConsentPreferencesTest, AFailedFormIsLoggedAndLeavesTheSwitchesAlone) {
    AdsWorld world(R"({"consent":{"privacyOptions":"Required","formError":"no form"}})");
    ASSERT_TRUE(world.Start());
    const int pushes = world.Count("attribution", "trackThirdPartySharing");
    const bool personalised = AdmobConsentController::isPersonalized();
    Screen screen = AddSettingsScreen(world);
    screen.preferences->OpenSettings();
    world.Step(0.1f);
    EXPECT_FALSE(screen.loading->activeSelf());
    EXPECT_EQ(AdmobConsentController::isPersonalized(), personalised);
    EXPECT_EQ(world.Count("attribution", "trackThirdPartySharing"), pushes);
    int errors = 0;
    for (const auto& line : world.Traffic("android")) {
        // The comparison adds 1 for a match and 0 otherwise, so the sum shows that the failure was
        // logged exactly once.
        errors += line.value("message", "") == "Failed to show privacy options with error : no form";
    }
    EXPECT_EQ(errors, 1);
}

} // namespace
