#pragma once
// The follow camera of a round: after all per-frame updates it stands at the target plus
// `offsetVector` (world axes) and looks at the target plus `offsetTargetPosition`. The round
// sets both offsets: high and far while the theme wheel shows, closer once play starts.
//
// Every frame it also casts a ray (at most 16 units, against `layerMask`) from
// `raycasterTransfrom` towards the target and hides the mesh of the wall the ray hits, showing
// the previously hidden one again when the ray hits another wall or nothing.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

class ThirdPersonCamera : public engine::Component {
public:
    static constexpr float wallRayLength = 16.0f;

    engine::Handle<engine::Transform> target;             // the character followed
    glm::vec3 offsetVector{0.0f, 14.0f, -20.0f};          // camera position relative to the target
    glm::vec3 offsetTargetPosition{0.0f, 8.0f, 0.0f};     // point looked at, relative to the target
    engine::Handle<engine::Transform> raycasterTransfrom; // origin of the wall ray
    engine::physics::LayerMask layerMask;                 // the layers that count as walls
    engine::Handle<engine::GameObject> currentWallObject; // the wall hidden now, if any

    // Raises the height offset from 0 to 2 at 2 units per second (the podium close-up).
    void PodiumCameraTransition();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine RaiseHeight();
};
