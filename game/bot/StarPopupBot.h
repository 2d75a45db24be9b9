#pragma once
// The headless player's answer to the star popup: when it is up, the bot reads it for a moment
// of real time (the round stands still meanwhile), taps a star, looks at it and presses submit,
// through Button::Click() as the window's pointer would. The stars are `stars` when set, else drawn from
// the run's seed (its own generator, so the game's draws do not depend on the bot). Each step is
// reported on the log.
//
// It lives beside PlayerBot on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/Random.h"

#include <cstdint>

class StarPopupBot : public engine::Component {
public:
    float readSeconds = 0.5f;   // real time it looks at the popup before tapping a star
    float submitSeconds = 0.4f; // real time it looks at the stars it tapped before submitting
    std::int32_t stars = 0;     // 1 to 5; 0: drawn from the run's seed

    [[nodiscard]] int Answered() const { return answered; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Step { Waiting, Reading, StarTapped };

    Step step = Step::Waiting;
    double seenAt = 0.0;    // real time
    double tappedAt = -1.0; // real time the tap was seen to land
    std::int32_t tapped = 0;
    engine::Random draws;
    int answered = 0;
};
