#pragma once
// The headless player on the podium and the road: it gives every opponent that stands on the
// rating spot a number of stars drawn from the run's seed (its own generator, so the game's
// draws do not depend on the bot), pressing the star button through Button::Click() after a
// moment's look. With watchAds it also presses the more-steps button while a rewarded video
// is ready.
//
// It lives beside PlayerBot on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Random.h"

#include <cstdint>

class GameplayHandler;

class RatingBot : public engine::Component {
public:
    float lookSeconds = 0.6f; // game time it looks at an opponent before rating it
    bool watchAds = false;

    [[nodiscard]] int RatingsGiven() const { return ratingsGiven; }

protected:
    void Awake() override;
    void Update() override;

private:
    void RateOpponent(GameplayHandler& round);
    void AskForMoreSteps();

    engine::Random stars;
    engine::Handle<GameplayHandler> seenRound;
    std::int32_t seenOpponent = -1; // the podium index being looked at
    double seenAt = 0.0;            // scaled time
    bool moreStepsPressed = false;
    int ratingsGiven = 0;
};
