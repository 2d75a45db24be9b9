#pragma once
// Smooth following of a moving target value, frame by frame, and the angle helpers it needs.

#include <limits>

namespace engine {

inline constexpr float noSpeedLimit = std::numeric_limits<float>::infinity();

// Moves `current` towards `target` like a critically damped spring that takes about
// `smoothTime` seconds to get there, never passing the target. `currentVelocity` is the
// spring's state and must be kept by the caller from one call to the next. The change of one
// call is limited to maxSpeed * smoothTime. A deltaTime of 0 or less changes nothing.
[[nodiscard]] float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime);
// The same without a speed limit.
[[nodiscard]] inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                                      float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, noSpeedLimit, deltaTime);
}

// SmoothDamp for angles in degrees: turns the shorter way round. The result stays close to
// `current` (it is not wrapped into 0..360).
[[nodiscard]] float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                    float maxSpeed, float deltaTime);
[[nodiscard]] inline float SmoothDampAngle(float current, float target, float& currentVelocity,
                                           float smoothTime, float deltaTime) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, noSpeedLimit, deltaTime);
}

// t wrapped into [0, length), also for negative t.
[[nodiscard]] float Repeat(float t, float length);

// The shortest signed turn in degrees from `current` to `target`, in (-180, 180].
[[nodiscard]] float DeltaAngle(float current, float target);

} // namespace engine
