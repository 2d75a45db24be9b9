#pragma once
// Keeps its object turned towards a target, by default the round's player camera (taken at
// the first frame), at every physics step: name tags and floating bars face the viewer.
//
// Most of these stand still while the camera moves only part of the time, so a step in which
// neither the target, the object, its parent's turn nor its own rotation changed since the
// last aim leaves the rotation as it is instead of working it out again.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

class LookAtCamera : public engine::Component {
public:
    engine::Handle<engine::Transform> target;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // What the rotation was last worked out from, and the rotation it gave.
    struct Aim {
        glm::vec3 from{0.0f};
        glm::vec3 at{0.0f};
        glm::quat parentRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    [[nodiscard]] bool StillAimed(const Aim& now) const;

    bool aimed = false;
    Aim last;
};
