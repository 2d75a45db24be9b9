#pragma once
// The headless player's answer to the round's rewarded offers: when the time-over panel (extra
// seconds) or the more-tickets panel is up, it reads it for a moment of real time (the game is
// paused meanwhile) and presses its "no thanks" button through Button::Click(), as the window's
// pointer would. Each answer is reported on the log.
//
// It lives beside PlayerBot on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class OfferDecliner : public engine::Component {
public:
    float readSeconds = 1.0f; // real time the bot looks at an offer before declining it

    [[nodiscard]] int OffersDeclined() const { return offersDeclined; }

protected:
    void Update() override;

private:
    // Declines the offer shown by `panel` once it has been read; false when it is not up.
    bool Answer(const engine::Handle<engine::GameObject>& panel, const char* offer);

    engine::Handle<engine::GameObject> offerSeen; // the panel being read
    double offerSeenAt = 0.0;                     // real time
    int offersDeclined = 0;
};
