#pragma once
// A hair-colour station: a seat station whose popup offers the hair colours. The stations stay
// hidden until the player wears a head piece in a normal round.

#include "game/round/SeatStation.h"

class ChangeHairColor : public SeatStation {
public:
    // The colour popup's back button.
    void OnBackHairColorFace() { StandUp(); }

protected:
    bool OpenPopup(engine::Transform& seat) override;
    bool ClosePopup(engine::Transform& exit) override;
};
