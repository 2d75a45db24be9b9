#pragma once
// A rigid body's settings as data. The engine does not simulate forces; what a Rigidbody does is
// make the colliders of its object (and of its children) a moving body: they raise trigger
// contacts and do not block character controllers. Game code switches the flags (a seated
// character has no gravity and is not kinematic) and the renderer or tests read them.

#include "engine/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool useGravity = true;
    bool isKinematic = false;
};

} // namespace engine
