// Consent gathering with the consent SDK on real time, as in the window: the SDK answers on its
// own thread while the main thread steps frames, reads the form and waits. The switches are
// stored on the main thread only. Run under the tsan preset as well.

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AdmobConsentController.h"
#include "sdk/ConsentSdk.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(ThreadedConsentTest, TheFormsAnswerOnItsOwnThreadEndsTheWaitWithTheSwitchesStoredOnTheMainThread) {
    testsupport::TempDir dir;
    engine::Engine engine{engine::EngineOptions(dir.Path())};
    engine.Module<sdk::StandInHost>().Configure(
        sdk::StandInConfig::Parse(
            R"({"consent":{"region":"EEA","answer":"1110111111","answerSeconds":0.05}})"),
        sdk::StandInMode::Window);
    ThreadDispatcher::Initialize();
    auto& controller = engine.CreateGameObject("Consent").AddComponent<AdmobConsentController>();
    int completions = 0;
    controller.GatherConsent(false, false, [&completions](const std::optional<std::string>& error) {
        EXPECT_FALSE(error);
        ++completions;
    });
    (void)controller.StartCoroutine(controller.WaitForConsentForm());
    auto& consent = engine.Module<sdk::ConsentSdk>();
    for (int frame = 0; frame < 5000 && controller.isLoading; ++frame) {
        (void)consent.Form(); // what the window draws meanwhile
        engine.Step(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(controller.isLoading);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(controller.CanInitializeAds());
    EXPECT_TRUE(AdmobConsentController::isEurArea());
    EXPECT_FALSE(AdmobConsentController::isPersonalized()) << "purpose 4 refused";
}

} // namespace
