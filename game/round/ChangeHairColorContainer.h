#pragma once
// The group of hair-colour stations of the gameplay scene. They stay inactive until a dress
// station sees the player wear a head piece for the first time in a normal round.
//
// The stations themselves come with the face and hair feature; the container registers itself
// with the HUD at its first frame so the dress stations can reach it.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <vector>

class ChangeHairColorContainer : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> changeHairColorTriggers; // inactive until enabled

    // Shows every hair-colour station.
    void ActivateChangeHairColorTriggers();

protected:
    void Start() override;
};
