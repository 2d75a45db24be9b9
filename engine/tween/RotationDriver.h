#pragma once
// Tweens the rotation of a transform towards Euler angles (degrees). An absolute tween takes
// the shortest way (spherical interpolation); a relative one adds the angles as given, so a
// relative (0, 360, 0) turns a full circle.

#include "engine/Transform.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

class RotationDriver final : public TweenDriver {
public:
    enum class Space { World, Local };

    RotationDriver(Transform& transform, glm::vec3 endDegrees, Space space)
        : transform(transform), endDegrees(endDegrees), space(space) {}

    void Capture(bool relative) override;
    void Apply(float p) override;

private:
    [[nodiscard]] glm::quat Current() const;
    void Set(glm::quat rotation);

    Transform& transform;
    glm::vec3 endDegrees;
    Space space;
    bool relative = false;
    glm::quat start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat end{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startDegrees{0.0f};
};

} // namespace engine::detail
