#include "monetization/ads/InGameAd.h"

#include "engine/FrameClock.h"
#include "monetization/ads/AdsManager.h"

void InGameAd::ShowInterstitial() {
    InGameAd* self = current.Get();
    const AdsManager* ads = AdsManager::Instance.Get();
    if (!self || !self->openAdPanel || !ads || !ads->HasInterstitial()) {
        return;
    }
    CanShow = false;
    self->openAdPanel();
}

void InGameAd::Start() {
    current = this;
    CanShow = false;
    timer = 0.0f;
}

// After every per-frame update, so a dress change in this frame still sees the opportunity
// as it stood when the frame began.
void InGameAd::LateUpdate() {
    if (CanShow) {
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer > InterstitialDelay) {
        timer = 0.0f;
        CanShow = true;
    }
}

void InGameAd::OnDisable() {
    CanShow = false;
}
