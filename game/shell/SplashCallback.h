#pragma once
// What the splash tells once the privacy policy is accepted (at once on later launches): the
// hand-over to whatever brings up the game.

#include "engine/Component.h"

class SplashCallback : public engine::Component {
public:
    virtual void OnPolicyAccepted() = 0;
};
