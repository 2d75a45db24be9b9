#pragma once
// Turns a character round on its destination step of the road rank: after 1 s it turns
// towards world yaw 180 (facing the road camera) at `rotationSpeed` degrees per second of game
// time, until it faces that way.

#include "engine/Component.h"
#include "engine/Routine.h"

#include <glm/gtc/quaternion.hpp>

class RotateTransformSmoothly : public engine::Component {
public:
    static constexpr float startDelaySeconds = 1.0f;

    float rotationSpeed = 360.0f; // degrees per second
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void RotateToTargetRotaion();

    // Shared by the bricks: turns `turned` towards `target` by at most `maxDegrees`; returns
    // whether it now faces the target (dot product above 0.999999 or at most 0.01 degrees off).
    static bool StepTowards(engine::Transform& turned, glm::quat target, float maxDegrees);
    // The road's facing: Euler angles (0, 180, 0) in world space.
    [[nodiscard]] static glm::quat FacingBack();
    // Waits `delaySeconds`, then turns `turned` every frame until it faces `target`.
    static engine::Routine TurnAfter(engine::Transform& turned, glm::quat target, float delaySeconds,
                                     float degreesPerSecond);
};
