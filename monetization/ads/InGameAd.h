#pragma once
// The in-game interstitial opportunity: a per-scene timer that allows one interstitial per
// period of play, offered when the player puts on a piece at a dress station.
//
// The timer itself comes with the ad placement components; until then no scene carries one,
// so no opportunity arises and CanShow stays false.

#include "engine/Component.h"

class InGameAd : public engine::Component {
public:
    // An in-game interstitial may be offered now. Shared by the whole process.
    static inline bool CanShow = false;

    // Offers an in-game interstitial now. No network holds an interstitial yet, so nothing
    // changes and the next qualifying dress change tries again.
    static void ShowInterstitial() {}
};
