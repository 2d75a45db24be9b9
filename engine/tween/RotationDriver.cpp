/*
 * Reads the starting rotation in Capture and writes later ones in Apply, blending quaternions for
 * absolute tweens and converting summed Euler angles for relative ones.
 */
#include "engine/tween/RotationDriver.h"

namespace engine::detail {

void RotationDriver::Capture(bool isRelative) {
    relative = isRelative;
    start = Current();
    startDegrees = QuatToEuler(start);
    end = relative ? EulerToQuat(startDegrees + endDegrees) : EulerToQuat(endDegrees);
}

void RotationDriver::Apply(float p) {
    if (p >= 1.0f) {
        // Writes the stored end itself, so a finished tween lands on it without going through the
        // blend.
        Set(end);
    } else if (relative) {
        Set(EulerToQuat(startDegrees + endDegrees * p));
    } else {
        Set(glm::slerp(start, end, p));
    }
}

glm::quat RotationDriver::Current() const {
    return space == Space::World ? transform.rotation() : transform.localRotation();
}

void RotationDriver::Set(glm::quat rotation) {
    if (space == Space::World) {
        transform.SetRotation(rotation);
    } else {
        transform.SetLocalRotation(rotation);
    }
}

} // namespace engine::detail
