#include "monetization/ads/AppOpenStandby.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "monetization/ads/AdsManager.h"

void AppOpenStandby::Start() {
    gameObject().SetActive(flag);
}

// Unscaled time: a popup that stops the game clock does not keep the overlay up for ever.
void AppOpenStandby::Update() {
    timer += engine::Time::unscaledDeltaTime();
    const bool touched = GetEngine().Module<engine::input::Input>().touchCount() > 0;
    if (!flag || !touched || timer <= ignoredTouchSeconds) {
        return;
    }
    flag = false;
    gameObject().SetActive(false);
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->SetAppOpenAutoShow(false);
    }
}
