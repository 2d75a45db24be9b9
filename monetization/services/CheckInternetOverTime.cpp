/*
 * Adds up unscaled frame time and, once it passes pollSeconds, compares a fresh connectivity
 * reading with the last one, calling back only on a difference.
 */
#include "monetization/services/CheckInternetOverTime.h"

#include "engine/FrameClock.h"
#include "monetization/ads/AdConstants.h"

void CheckInternetOverTime::Update() {
    timer += engine::Time::unscaledDeltaTime();
    if (timer <= pollSeconds) {
        return;
    }
    timer = 0.0f;
    const bool online = AdConstants::InternetAvailable();
    if (online == status) {
        return;
    }
    status = online;
    if (statusChanged) {
        statusChanged(online);
    }
}
