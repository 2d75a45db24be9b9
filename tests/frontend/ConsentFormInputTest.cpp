// The consent form in the window, answered by a person through the window's input paths: the
// mouse on its rows and answers, the keys, and a game controller.

#include "FrontendFixture.h"
#include "SdlEvents.h"
#include "engine/Engine.h"
#include "frontend/input/InputRouter.h"
#include "frontend/ui/ConsentOverlay.h"
#include "sdk/ConsentSdk.h"
#include "sdk/DefaultPreferences.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr glm::ivec2 drawable{1280, 720};

using frontendtest::ControllerButton;
using frontendtest::KeyDown;

// A left click (press and release) at the centre of a form item.
std::vector<SDL_Event> Click(int item) {
    const engine::ui::Rect rect = frontend::ConsentOverlay::ItemRect(item, glm::vec2(drawable));
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = static_cast<int>(centre.x);
    down.button.y = drawable.y - static_cast<int>(centre.y);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    return {down, up};
}

std::vector<SDL_Event> Clicks(std::initializer_list<int> items) {
    std::vector<SDL_Event> events;
    for (const int item : items) {
        const auto click = Click(item);
        events.insert(events.end(), click.begin(), click.end());
    }
    return events;
}

struct Answering {
    const char* name;
    std::vector<SDL_Event> events;
    const char* stored; // "IABTCF_PurposeConsents" afterwards
};

// Opens the form for a person in the EEA; `closed` counts the form's completions.
sdk::ConsentSdk& OpenForm(engine::Engine& engine, int& closed) {
    engine.Module<sdk::StandInHost>().Configure(sdk::StandInConfig::Parse(R"({"consent":{"region":"EEA"}})"),
                                                sdk::StandInMode::Headless);
    auto& consent = engine.Module<sdk::ConsentSdk>();
    consent.SetViewer(sdk::FormViewer::Person);
    consent.RequestConsentInfoUpdate({}, {});
    engine.Step(0.1f);
    consent.LoadAndShowConsentFormIfRequired([&closed](const std::optional<std::string>& error) {
        EXPECT_FALSE(error);
        ++closed;
    });
    engine.Step(0.1f);
    return consent;
}

class ConsentFormInputTest : public ::testing::TestWithParam<Answering> {};

TEST_P(ConsentFormInputTest, APersonAnswersTheFormAndTheSdkStoresTheChoice) {
    testsupport::TempDir dir;
    engine::Engine engine{engine::EngineOptions(dir.Path())};
    int closed = 0;
    sdk::ConsentSdk& consent = OpenForm(engine, closed);
    ASSERT_TRUE(consent.ShowingForm());

    frontend::InputRouter router(engine);
    for (const SDL_Event& event : GetParam().events) {
        router.Handle(event, drawable);
    }
    engine.Step(0.1f);
    EXPECT_FALSE(consent.ShowingForm());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine.Module<sdk::DefaultPreferences>().GetString("IABTCF_PurposeConsents"),
              GetParam().stored);
    EXPECT_EQ(engine.Module<sdk::DefaultPreferences>().GetInt("IABTCF_gdprApplies"), 1);
    EXPECT_EQ(consent.ConsentStatus(), sdk::ConsentInformationStatus::Obtained);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ConsentFormInputTest,
    ::testing::Values(
        Answering{"MouseTicksAndConfirms", Clicks({0, 1, 2, 3, 6, 8, 9, 9, 9, sdk::ConsentForm::confirm}),
                  "1111001011"},
        Answering{"MouseRejectsAll", Clicks({4, sdk::ConsentForm::rejectAll}), "0000000000"},
        Answering{
            "KeysMoveToRejectAll", {KeyDown(SDL_SCANCODE_DOWN), KeyDown(SDL_SCANCODE_RETURN)}, "0000000000"},
        Answering{"KeysWrapToTheFirstPurpose",
                  {KeyDown(SDL_SCANCODE_TAB), KeyDown(SDL_SCANCODE_TAB), KeyDown(SDL_SCANCODE_TAB),
                   KeyDown(SDL_SCANCODE_SPACE), KeyDown(SDL_SCANCODE_UP), KeyDown(SDL_SCANCODE_RETURN)},
                  "1000000000"},
        Answering{"ControllerAcceptsAll",
                  {ControllerButton(SDL_CONTROLLER_BUTTON_B), ControllerButton(SDL_CONTROLLER_BUTTON_A)},
                  "1111111111"}),
    [](const auto& info) { return std::string(info.param.name); });

// The back key while the form is up (opened from the menu's settings panel, say) must not close
// the panel under it: the form is answered only through its own buttons.
class ConsentFormBackKey : public frontendtest::FrontendFixture {};

TEST_F(ConsentFormBackKey, PressesNothingUnderTheForm) {
    int closed = 0;
    sdk::ConsentSdk& consent = OpenForm(engine, closed);
    ASSERT_TRUE(consent.ShowingForm());
    int settingsClosed = 0;
    MakeButton(MakeCanvas("Settings", 5), "Close", {640, 360}, {50, 50}, settingsClosed).isBack = true;

    frontend::InputRouter router(engine);
    EXPECT_TRUE(router.Back());
    engine.Step(0.1f);
    EXPECT_EQ(settingsClosed, 0);
    EXPECT_TRUE(consent.ShowingForm());
    EXPECT_EQ(closed, 0);
}

} // namespace
