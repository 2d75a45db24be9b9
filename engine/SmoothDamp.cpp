#include "engine/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shortest smoothing time used, so the spring constant stays finite.
constexpr float minSmoothTime = 0.0001f;

// e^-x for x >= 0 by the rational approximation 1 / (1 + x + 0.48 x^2 + 0.235 x^3): close to
// the exponential for small steps, always in (0, 1], and cheap.
float DecayFactor(float x) {
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

} // namespace

// A critically damped spring with angular frequency w pulls the offset x = current - target
// towards 0. Over a step dt its exact motion from (x0, v0) is
//     x(dt) = (x0 + (v0 + w x0) dt) e^(-w dt),   v(dt) = (v0 - w (v0 + w x0) dt) e^(-w dt).
// With w = 2 / smoothTime the value arrives about smoothTime after a step change.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(minSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = DecayFactor(omega * deltaTime);

    // The speed limit caps how far the spring is stretched, so it never pulls harder than that.
    const float maxOffset = maxSpeed * smoothTime;
    const float offset = std::clamp(current - target, -maxOffset, maxOffset);
    const float limitedTarget = current - offset;

    const float drive = (currentVelocity + omega * offset) * deltaTime;
    currentVelocity = (currentVelocity - omega * drive) * decay;
    float result = limitedTarget + (offset + drive) * decay;

    // The approximation may carry the value past the real target: stop there instead.
    const bool wasBelow = target > current;
    const bool passed = wasBelow ? result > target : result < target;
    if (passed || (current == target && result != target)) {
        result = target;
        currentVelocity = 0.0f;
    }
    return result;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Move the target to the copy of itself nearest to current, then smooth as plain values.
    const float nearestTarget = current + DeltaAngle(current, target);
    return SmoothDamp(current, nearestTarget, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t.
    return wrapped >= length ? 0.0f : std::max(wrapped, 0.0f);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

} // namespace engine
