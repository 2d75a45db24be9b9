/*
 * Drives the ad facade by hand from a test screen: it asks for a banner at the first frame, and
 * its methods forward to the matching facade operations. Each goes through WithAds, so the screen
 * also works, without ads, when no facade exists. Earned rewards are counted on screen.
 */
#include "monetization/ads/TestAds.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "monetization/ads/AdsManager.h"

#include <string>

namespace {

constexpr int gestureTouches = 3;

// Looks the facade up at every call instead of keeping a pointer, so a facade that has gone is
// simply skipped.
template <class Operation> void WithAds(Operation operation) {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        operation(*ads);
    }
}

} // namespace

void TestAds::Start() {
    WithAds([](AdsManager& ads) { ads.ShowBanner(); });
}

void TestAds::Update() {
    // Three or more simultaneous touches switch off the automatic app-open ad; flag makes the
    // gesture act once.
    if (flag || GetEngine().Module<engine::input::Input>().touchCount() < gestureTouches) {
        return;
    }
    flag = true;
    WithAds([](AdsManager& ads) { ads.SetAppOpenAutoShow(false); });
}

void TestAds::ShowInterstitial() {
    WithAds([](AdsManager& ads) { ads.ShowInterstitial(interstitialPlacement); });
}

// The reward may arrive after the screen was reloaded; it then counts nowhere.
void TestAds::ShowRewarded() {
    const engine::Handle<TestAds> self(this);
    WithAds([self](AdsManager& ads) {
        ads.ShowRewarded(
            [self] {
                TestAds* live = self.Get();
                if (!live) {
                    return;
                }
                // Counted before the label is looked up, so a missing label does not lose the
                // reward.
                ++live->rewardCount;
                if (engine::ui::Text* counter = live->RewardCounter.Get()) {
                    counter->text = counterPrefix + std::to_string(live->rewardCount);
                }
            },
            rewardedPlacement);
    });
}

void TestAds::BannerShow() {
    WithAds([](AdsManager& ads) { ads.ShowBanner(); });
}

void TestAds::BannerHide() {
    WithAds([](AdsManager& ads) { ads.HideBanner(); });
}

void TestAds::BannerDestroy() {
    WithAds([](AdsManager& ads) { ads.DestroyBanner(); });
}

void TestAds::MrecShow() {
    WithAds([](AdsManager& ads) { ads.ShowMREC(); });
}

void TestAds::MrecHide() {
    WithAds([](AdsManager& ads) { ads.HideMREC(); });
}

void TestAds::MrecDestroy() {
    WithAds([](AdsManager& ads) { ads.DestroyMREC(); });
}

void TestAds::ShowPrivacyPolicy() {
    WithAds([](AdsManager& ads) { ads.VisitPrivacyPolicy(); });
}

// By name, the engine's way of naming a scene to load; copied, as the load replaces the scene.
void TestAds::ReloadScene() {
    engine::SceneManager& scenes = GetEngine().Scenes();
    const std::string active = scenes.GetActiveScene().name();
    scenes.LoadScene(active);
}
