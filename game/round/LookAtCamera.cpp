#include "game/round/LookAtCamera.h"

#include "engine/GameObject.h"
#include "game/round/GameplayHandler.h"

#include <glm/gtc/quaternion.hpp>

void LookAtCamera::Start() {
    GameplayHandler* handler = GameplayHandler::instance.Get();
    if (handler && handler->playerCamera) {
        target = &handler->playerCamera->transform;
    }
}

void LookAtCamera::FixedUpdate() {
    const engine::Transform* camera = target.Get();
    if (!camera) {
        return;
    }
    engine::Transform& self = transform();
    if (aimed && aimedFrom.Matches(self) && aimedAt.Matches(*camera)) {
        return;
    }
    Aim(self, *camera);
    aimedFrom.Capture(self); // after the turn, which is a change of its own
    aimedAt.Capture(*camera);
    aimed = true;
}

// The same turn as Transform::LookAt towards the target, with the inputs it needs read once.
void LookAtCamera::Aim(engine::Transform& self, const engine::Transform& camera) {
    const glm::vec3 direction = camera.position() - self.position();
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    // quatLookAtLH looks along +Z, matching the engine's forward axis.
    const glm::quat world = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
    const engine::Transform* parent = self.parent();
    self.SetLocalRotation(parent ? glm::inverse(parent->rotation()) * world : world);
}
