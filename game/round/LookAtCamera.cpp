#include "game/round/LookAtCamera.h"

#include "engine/GameObject.h"
#include "game/round/GameplayHandler.h"

#include <cstring>
#include <glm/gtc/quaternion.hpp>

namespace {

// Bit for bit, so that a step is skipped only when it would write exactly the same rotation.
template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

void LookAtCamera::Start() {
    GameplayHandler* handler = GameplayHandler::instance.Get();
    if (handler && handler->playerCamera) {
        target = &handler->playerCamera->transform;
    }
}

bool LookAtCamera::StillAimed(const Aim& now) const {
    return aimed && SameBits(now.at, last.at) && SameBits(now.from, last.from) &&
           SameBits(now.parentRotation, last.parentRotation) &&
           SameBits(now.localRotation, last.localRotation);
}

// The same turn as Transform::LookAt towards the target, with the inputs it needs read once.
void LookAtCamera::FixedUpdate() {
    const engine::Transform* camera = target.Get();
    if (!camera) {
        return;
    }
    engine::Transform& self = transform();
    const engine::Transform* parent = self.parent();
    Aim now{self.position(), camera->position(),
            parent ? parent->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f), self.localRotation()};
    if (StillAimed(now)) {
        return;
    }
    const glm::vec3 direction = now.at - now.from;
    if (glm::length(direction) >= 1e-6f) {
        // quatLookAtLH looks along +Z, matching the engine's forward axis.
        const glm::quat world = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
        self.SetLocalRotation(parent ? glm::inverse(now.parentRotation) * world : world);
    }
    now.localRotation = self.localRotation();
    last = now;
    aimed = true;
}
