// The start-up overlay: shown once per process, dismissed by a touch only after its first
// second of unscaled time, and then the automatic app-open ad is switched off.

#include "monetization/ads/AppOpenStandby.h"

#include "engine/FrameClock.h"
#include "engine/input/Input.h"
#include "tests/monetization/AdsWorld.h"

#include <gtest/gtest.h>

namespace {

class AppOpenStandbyTest : public testing::Test {
protected:
    AppOpenStandbyTest() {
        AppOpenStandby::flag = true;
        world.ads->SkipFirstAppopen = false; // the switch follows the value it is given
        world.Mediation().ShowAppOpenOnLoad = true;
    }
    ~AppOpenStandbyTest() override { AppOpenStandby::flag = true; }

    engine::GameObject& AddOverlay() {
        engine::GameObject& object = world.engine.CreateGameObject("Overlay");
        object.AddComponent<AppOpenStandby>();
        world.Step(adstest::frameSeconds); // its first frame
        return object;
    }
    void Touch() {
        auto& input = world.engine.Module<engine::input::Input>();
        input.QueuePress(0, {10.0f, 10.0f});
        world.Step(adstest::frameSeconds);
        input.QueueRelease(0);
        world.Step(adstest::frameSeconds);
    }

    adstest::AdsWorld world;
};

TEST_F(AppOpenStandbyTest, ATouchInTheFirstSecondDoesNotDismissIt) {
    const engine::GameObject& overlay = AddOverlay();
    world.Step(0.8f);
    Touch();
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(AppOpenStandby::flag);
    EXPECT_TRUE(world.Mediation().ShowAppOpenOnLoad);
}

TEST_F(AppOpenStandbyTest, TheFirstTouchAfterASecondDismissesItEvenWithTheGameClockStopped) {
    const engine::GameObject& overlay = AddOverlay();
    engine::Time::SetTimeScale(0.0f); // a popup: only unscaled time counts for the overlay
    world.Step(1.1f);
    EXPECT_TRUE(overlay.activeSelf()) << "no touch yet";
    Touch();
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(AppOpenStandby::flag);
    EXPECT_FALSE(world.Mediation().ShowAppOpenOnLoad) << "an app-open ad loaded later stays unshown";
}

TEST_F(AppOpenStandbyTest, OnceDismissedItNeverShowsAgainInTheProcess) {
    AddOverlay();
    world.Step(1.1f);
    Touch();
    ASSERT_FALSE(AppOpenStandby::flag);
    const engine::GameObject& later = AddOverlay();
    EXPECT_FALSE(later.activeSelf());
}

} // namespace
