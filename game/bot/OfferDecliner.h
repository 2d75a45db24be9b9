#pragma once
// The headless player's answer to the round's rewarded offers: when the time-over panel (extra
// seconds) or the more-tickets panel is up, it reads it for a moment of real time (the game is
// paused meanwhile) and presses one of its buttons through Button::Click(), as the window's
// pointer would: "yes" when it watches ads and a rewarded video is ready, else "no thanks".
// The VIP items popup is answered the same way: its first picture, or "no thanks". Each answer
// is reported on the log.
//
// It lives beside PlayerBot on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class OfferDecliner : public engine::Component {
public:
    float readSeconds = 1.0f; // real time the bot looks at an offer before answering it
    bool watchAds = false;    // accept offers with a rewarded video when one is ready

    [[nodiscard]] int OffersDeclined() const { return offersDeclined; }
    [[nodiscard]] int OffersAccepted() const { return offersAccepted; }
    [[nodiscard]] int VipItemsPicked() const { return vipPicked; }
    [[nodiscard]] int VipItemsDeclined() const { return vipDeclined; }

protected:
    void Update() override;

private:
    struct Offer {
        const char* name;
        const char* acceptButton;
        int& accepted;
        int& declined;
    };
    // Answers the offer shown by `panel` once it has been read; false when it is not up.
    bool Answer(const engine::Handle<engine::GameObject>& panel, const Offer& offer);

    engine::Handle<engine::GameObject> offerSeen; // the panel being read
    double offerSeenAt = 0.0;                     // real time
    int offersDeclined = 0;
    int offersAccepted = 0;
    int vipPicked = 0;
    int vipDeclined = 0;
};
