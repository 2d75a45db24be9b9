#pragma once
// The start-up overlay shown while an app-open ad may still come. The player's first touch,
// once the overlay has stood for more than a second, dismisses it for the rest of the process
// and switches off the automatic app-open ad, so one that finishes loading afterwards does not
// jump in front of a player who is already busy. A touch in the first second does not count:
// it most likely belongs to whatever was on the screen before the overlay.
//
// The component sits on the overlay's own object, which the scene builds active; at its first
// frame it hides itself when the overlay was dismissed before in this process.

#include "engine/Component.h"

class AppOpenStandby : public engine::Component {
public:
    static constexpr float ignoredTouchSeconds = 1.0f;

    // The overlay is still wanted in this process: true at start, once cleared never set again.
    static inline bool flag = true;

    float timer = 0.0f; // unscaled seconds since the overlay became active

protected:
    void Start() override;
    void Update() override;
};
