#pragma once
// Keeps its object turned towards a target, by default the round's player camera (taken at
// the first frame), at every physics step: name tags and floating bars face the viewer.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

class LookAtCamera : public engine::Component {
public:
    engine::Handle<engine::Transform> target;

protected:
    void Start() override;
    void FixedUpdate() override;
};
