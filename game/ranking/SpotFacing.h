#pragma once
// Turns a double that has arrived on its spot to the spot's own facing: the rating spot faces
// the podium camera, while a path-finding agent is left facing the way it walked in. A double of
// the "AI" layer entering the spot's trigger is watched; once its agent reports that it reached
// this spot it turns at `degreesPerSecond` of game time until it faces the spot's way.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

class SpotFacing : public engine::Component {
public:
    static constexpr const char* aiLayer = "AI";

    float degreesPerSecond = 360.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void LateUpdate() override;

private:
    engine::Handle<engine::GameObject> arrived;
};
