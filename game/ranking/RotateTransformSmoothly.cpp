/*
 * Turns a transform towards a target rotation in per-frame steps after a delay. StepTowards does
 * one frame's share and reports when nothing is left to do, and TurnAfter repeats it in a
 * coroutine. Both take the transform as an argument, so other components can turn objects with
 * them.
 */
#include "game/ranking/RotateTransformSmoothly.h"

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace {
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// value is reached at about 0.16 degrees off.
constexpr float facingDot = 0.999999f;
constexpr float facingDegrees = 0.01f;
} // namespace

void RotateTransformSmoothly::RotateToTargetRotaion() {
    targetRotation = FacingBack();
    // Ends a turn already under way, so a second call restarts the delay instead of running two
    // routines on one transform.
    StopAllCoroutines();
    StartCoroutine(TurnAfter(transform(), targetRotation, startDelaySeconds, rotationSpeed));
}

glm::quat RotateTransformSmoothly::FacingBack() {
    return engine::EulerToQuat({0.0f, 180.0f, 0.0f});
}

bool RotateTransformSmoothly::StepTowards(engine::Transform& turned, glm::quat target, float maxDegrees) {
    const glm::quat current = turned.rotation();
    if (glm::dot(current, target) < 0.0f) {
        target = -target; // the same rotation, on the short way round
    }
    const float dot = glm::dot(current, target);
    // Rounding can push the dot product slightly above 1, where acos would return NaN.
    const float degrees = glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    if (dot > facingDot || degrees <= facingDegrees) {
        return true;
    }
    // Turns by a share of the remaining angle: with 180 degrees left and 6 allowed, 6 / 180 = 1/30
    // of the way. The cap at 1 prevents overshooting, and the call after the last step returns
    // true.
    turned.SetRotation(glm::slerp(current, target, std::min(1.0f, maxDegrees / degrees)));
    return false;
}

engine::Routine RotateTransformSmoothly::TurnAfter(engine::Transform& turned, glm::quat target,
                                                   float delaySeconds, float degreesPerSecond) {
    // The routine belongs to a component of the turned object, so it stops with that object.
    co_await engine::WaitForSeconds(delaySeconds);
    while (!StepTowards(turned, target, degreesPerSecond * engine::Time::deltaTime())) {
        co_await engine::NextFrame();
    }
}
