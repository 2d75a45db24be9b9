#include "game/round/ThirdPersonCamera.h"

void ThirdPersonCamera::LateUpdate() {
    engine::Transform* followed = target.Get();
    if (!followed) {
        return;
    }
    const glm::vec3 targetPosition = followed->position();
    transform().SetPosition(targetPosition + offsetVector);
    transform().LookAt(targetPosition + offsetTargetPosition);
}
