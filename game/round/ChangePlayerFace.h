#pragma once
// The face station: a seat station whose popup offers the player's faces.

#include "game/round/SeatStation.h"

class ChangePlayerFace : public SeatStation {
public:
    // The face popup's back button.
    void OnBackChangePlayerFace() { StandUp(); }

protected:
    bool OpenPopup(engine::Transform& seat) override;
    bool ClosePopup(engine::Transform& exit) override;
};
