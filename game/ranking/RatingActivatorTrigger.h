#pragma once
// The rating spot's trigger volume on the podium. When the double whose turn it is arrives
// (a collider of the "AI" layer), an opponent's arrival opens the player's star buttons and the
// player's own arrival starts the opponents' ratings of the player.

#include "engine/Component.h"

class RatingActivatorTrigger : public engine::Component {
public:
    static constexpr const char* aiLayer = "AI";

    void OnTriggerEnter(engine::Collider& other) override;
};
