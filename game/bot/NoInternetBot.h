#pragma once
// The headless player at the no-internet panel: like a player who waits a little and tries
// again, it presses the panel's retry button every few seconds of real time while the panel is
// up (the game clock stands still meanwhile), through the input queue as a pointer would:
//     bot: no internet panel up; retry 3

#include "engine/Component.h"
#include "engine/Handle.h"

class NoInternetPanel;

class NoInternetBot : public engine::Component {
public:
    float retrySeconds = 3.0f; // real time between two retries

    [[nodiscard]] int Retries() const { return retries; }

protected:
    void Update() override;

private:
    engine::Handle<NoInternetPanel> panelSeen;
    double lastTryAt = 0.0; // real time
    int retries = 0;
};
