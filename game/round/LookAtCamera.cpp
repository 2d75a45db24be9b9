#include "game/round/LookAtCamera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/round/GameplayHandler.h"

#include <cstring>
#include <glm/gtc/quaternion.hpp>

void LookAtCamera::Start() {
    GameplayHandler* handler = GameplayHandler::instance.Get();
    if (handler && handler->playerCamera) {
        SetTarget(&handler->playerCamera->transform);
    }
}

void LookAtCamera::SetTarget(engine::Transform* newTarget) {
    target = newTarget;
    liveTarget = nullptr;
}

// Defined ahead of FixedUpdate, its one caller at every physics step, to be inlined there.
inline const engine::Transform* LookAtCamera::LiveTarget() {
    const std::uint64_t version = gameObject().GetEngine().StructureVersion();
    if (!liveTarget || version != liveAt) {
        liveTarget = target.Get();
        liveAt = version;
    }
    return liveTarget;
}

// A turn of its own leaves its parents as they were: their chain is captured only on a move.
// Defined ahead of FixedUpdate, its one caller at every physics step, to be inlined there.
inline bool LookAtCamera::StandsWhereAimed(const engine::Transform& self) const {
    if (!aimed || self.Version() != aimedVersion) {
        return false;
    }
    const engine::Transform* parent = self.parent();
    return parent ? hasParent && aimedFromParents.Matches(*parent) : !hasParent;
}

void LookAtCamera::FixedUpdate() {
    const engine::Transform* camera = LiveTarget();
    if (!camera) {
        return;
    }
    engine::Transform& self = transform();
    const glm::vec3 cameraPosition = camera->position();
    const bool selfStill = StandsWhereAimed(self);
    // Bits, not values: a zero's sign reaches the turn.
    if (selfStill && std::memcmp(&cameraPosition, &aimedAt, sizeof cameraPosition) == 0) {
        return;
    }
    if (!selfStill) {
        ReadPlacement(self);
    }
    Aim(self, cameraPosition);
    aimedVersion = self.Version(); // after the turn, which is a change of its own
    aimedAt = cameraPosition;
    aimed = true;
}

void LookAtCamera::ReadPlacement(const engine::Transform& self) {
    ownPosition = self.position();
    const engine::Transform* parent = self.parent();
    hasParent = parent != nullptr;
    if (parent) {
        parentInverse = glm::inverse(parent->rotation());
        aimedFromParents.Capture(*parent);
    }
}

// The same turn as Transform::LookAt towards the target, from the placement read last.
void LookAtCamera::Aim(engine::Transform& self, glm::vec3 cameraPosition) const {
    const glm::vec3 direction = cameraPosition - ownPosition;
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    // quatLookAtLH looks along +Z, matching the engine's forward axis.
    const glm::quat world = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
    self.SetLocalRotation(hasParent ? parentInverse * world : world);
}
