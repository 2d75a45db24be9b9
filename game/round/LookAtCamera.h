#pragma once
// Keeps its object turned towards a target, by default the round's player camera (taken at
// the first frame), at every physics step: name tags and floating bars face the viewer.
//
// Most of these stand still while the camera moves only part of the time, so a step in which
// neither the target nor the object (its own placement or any parent's) changed since the last
// aim leaves the rotation as it is instead of working it out again.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/TransformChain.h"

class LookAtCamera : public engine::Component {
public:
    engine::Handle<engine::Transform> target;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Aim(engine::Transform& self, const engine::Transform& camera);

    bool aimed = false;
    // What the last aim was worked out from, at the versions it had then.
    engine::TransformChain aimedFrom;
    engine::TransformChain aimedAt;
};
