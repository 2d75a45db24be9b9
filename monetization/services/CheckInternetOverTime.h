#pragma once
// Polls the connectivity about once a second of real time (so also while a popup has the game
// clock stopped) and tells statusChanged about every change. It starts believing it is online
// and its first poll comes about two seconds after it is added, so a device that starts offline
// is reported then.

#include "engine/Component.h"

#include <functional>

class CheckInternetOverTime : public engine::Component {
public:
    static constexpr float pollSeconds = 1.0f;

    std::function<void(bool)> statusChanged; // true: online
    float timer = -1.0f;                     // real seconds since the last poll
    bool status = true;                      // the last reported state

    void SetCallback(std::function<void(bool)> callback) { statusChanged = std::move(callback); }

protected:
    void Update() override;
};
