#pragma once
// Walks the player's character in the joystick's direction (world axes: right is +x, up on the
// screen is +z) at `speed`, and turns it smoothly towards where it walks. A deflection shorter
// than 0.1 neither moves nor turns it. The animator's "velocity" always receives the length of
// the (clamped) deflection. Movement uses scaled frame time, so a paused game stands still.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/input/VariableJoystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

class ThirdPersonController : public engine::Component {
public:
    static constexpr float minimumDeflection = 0.1f;

    engine::Handle<engine::CharacterController> characterController;
    engine::Handle<engine::input::VariableJoystick> variableJoystick;
    float speed = 6.0f;              // world units per second at full deflection
    float turnSmoothTime = 0.1f;     // seconds
    float turnSmoothVelocity = 0.0f; // the turn smoothing's state, kept from frame to frame
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Rigidbody> rigidbody; // not used for movement; seated characters switch its flags

    // Teleports the character to the destination's position and rotation (the controller is
    // switched off meanwhile, so the jump is not a move against the walls).
    void ChangePlayerPositionAndRotation(engine::Transform& destinationTransform);

protected:
    void Update() override;

private:
    void Walk(glm::vec3 direction);
};
