/*
 * Each frame turns the joystick's two axes into one horizontal vector, which sets the character's
 * displacement, the yaw it turns towards and the figure given to the animator. Handles are looked
 * up on each use and skipped when empty, so a missing joystick reads as no deflection.
 */
#include "game/round/ThirdPersonController.h"

#include "engine/FrameClock.h"
#include "engine/SmoothDamp.h"
#include "engine/Transform.h"

#include <cmath>

namespace {

constexpr float radiansToDegrees = 57.29578f;

// Vectors within the limit come back unchanged, so with a positive limit the division never meets
// a zero length. A diagonal (1, 0, 1) has length 1.41 and becomes about (0.71, 0, 0.71), which
// keeps diagonal walking no faster than straight walking.
glm::vec3 ClampLength(glm::vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

} // namespace

void ThirdPersonController::Update() {
    engine::input::VariableJoystick* joystick = variableJoystick.Get();
    const glm::vec2 deflection =
        joystick ? glm::vec2(joystick->Horizontal(), joystick->Vertical()) : glm::vec2(0.0f);
    const glm::vec3 direction = ClampLength({deflection.x, 0.0f, deflection.y}, 1.0f);
    const float amount = glm::length(direction);
    if (amount >= minimumDeflection) {
        Walk(direction);
    }
    if (engine::Animator* characterAnimator = animator.Get()) {
        characterAnimator->SetFloat("velocity", amount);
    }
}

void ThirdPersonController::Walk(glm::vec3 direction) {
    const float frameTime = engine::Time::deltaTime();
    if (engine::CharacterController* controller = characterController.Get()) {
        controller->Move(direction * speed * frameTime);
    }
    // x comes first because yaw is measured from +z: a push up (0, 0, 1) gives 0 degrees and a
    // push right (1, 0, 0) gives 90.
    const float targetYaw = std::atan2(direction.x, direction.z) * radiansToDegrees;
    const float yaw = engine::SmoothDampAngle(transform().eulerAngles().y, targetYaw, turnSmoothVelocity,
                                              turnSmoothTime, frameTime);
    transform().SetRotation(engine::EulerToQuat({0.0f, yaw, 0.0f}));
}

void ThirdPersonController::ChangePlayerPositionAndRotation(engine::Transform& destinationTransform) {
    engine::CharacterController* controller = characterController.Get();
    if (controller) {
        controller->SetEnabled(false);
    }
    transform().SetPositionAndRotation(destinationTransform.position(), destinationTransform.rotation());
    if (controller) {
        controller->SetEnabled(true);
    }
}
