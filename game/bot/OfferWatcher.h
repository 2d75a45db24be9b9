#pragma once
// Watches the round's rewarded offers for the session's summaries: an offer counts as shown
// when its panel or button appears and as taken when its accepting button is pressed (by the
// bot or anyone else, through Button::Click()). The tally runs until Take() hands it over.
//
// It lives beside the SessionRunner on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "game/bot/OfferTally.h"

#include <array>

class OfferWatcher : public engine::Component {
public:
    // The tally since the last call; starts a new one.
    [[nodiscard]] OfferTally Take();

protected:
    void Update() override;

private:
    struct Watch {
        engine::Handle<engine::GameObject> shownOffer;   // the offer seen up last frame
        engine::Handle<engine::ui::Button> countedClick; // the accept button already listened to
    };
    void Observe(std::size_t kind, engine::GameObject* offer);
    void ListenToAccept(std::size_t kind, engine::GameObject& offer);

    std::array<Watch, 4> watches;
    OfferTally tally;
};
