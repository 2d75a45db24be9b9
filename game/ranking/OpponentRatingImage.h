#pragma once
// One opponent's rating of the player on the podium: the rater's name and the number, on a
// number background. At the end the number moves onto its circle, which flies to the average
// display (its tween animation is pointed at the average at run time).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class OpponentRatingImage : public engine::Component {
public:
    engine::Handle<engine::GameObject> ratingNumberBG;
    engine::Handle<engine::GameObject> ratingNumberCircleBG; // carries a TweenAnimation (Move)
    engine::Handle<engine::ui::Text> ratingText;
    engine::Handle<engine::ui::Text> opponentNameText;
};
