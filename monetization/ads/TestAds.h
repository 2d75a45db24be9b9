#pragma once
// The ads test screen's controller: every format of the facade behind a button, a counter of
// paid rewarded videos, and a hidden gesture — more than two touches at once — that switches
// off the automatic app-open ad (once per screen).

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>

namespace engine::ui {
class Text;
}

class TestAds : public engine::Component {
public:
    static constexpr const char* interstitialPlacement = "TestAds";
    static constexpr const char* rewardedPlacement = "TestAds_Count";
    static constexpr const char* counterPrefix = "Reward Count : ";

    engine::Handle<engine::ui::Text> RewardCounter;
    std::int32_t rewardCount = 0;
    bool flag = false; // the gesture was seen

    // Bound to the screen's buttons.
    void ShowConsentForm() {} // the consent form belongs to the start-up flow
    void ShowInterstitial();
    void ShowRewarded();
    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecShow();
    void MrecHide();
    void MrecDestroy();
    void ShowPrivacyPolicy();
    void ReloadScene();

protected:
    void Start() override;
    void Update() override;
};
