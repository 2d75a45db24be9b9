#pragma once
// The follow camera of a round: after all per-frame updates it stands at the target plus
// `offsetVector` (world axes) and looks at the target plus `offsetTargetPosition`. The round
// sets both offsets: high and far while the theme wheel shows, closer once play starts.
//
// Hiding walls between the camera and the character comes with the player's movement.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

#include <glm/glm.hpp>

class ThirdPersonCamera : public engine::Component {
public:
    engine::Handle<engine::Transform> target;         // the character followed
    glm::vec3 offsetVector{0.0f, 14.0f, -20.0f};      // camera position relative to the target
    glm::vec3 offsetTargetPosition{0.0f, 8.0f, 0.0f}; // point looked at, relative to the target

protected:
    void LateUpdate() override;
};
