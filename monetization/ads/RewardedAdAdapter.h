#pragma once
// A rewarded-video button's component: CallRewardedAd (bound to the button) asks the facade for
// a rewarded video under PlacementName and raises OnRewardComplete when the network reports the
// reward earned — at most once per video, on the main thread (the facade's reward contract).
// With no listeners the video still plays and nothing is raised.

#include "engine/Component.h"
#include "engine/Event.h"

#include <string>

class RewardedAdAdapter : public engine::Component {
public:
    std::string PlacementName;
    engine::Event<> OnRewardComplete;

    void CallRewardedAd();
};
