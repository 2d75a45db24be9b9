/*
 * Splits the frame in two: Update handles the wall between raycaster and target, LateUpdate places
 * the camera once the target has moved. The podium coroutine only writes the height in
 * `offsetVector`, which LateUpdate then picks up.
 */
#include "game/round/ThirdPersonCamera.h"

#include "engine/FrameClock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace {

void ShowMesh(engine::GameObject& object, bool shown) {
    if (engine::MeshRenderer* mesh = object.GetComponent<engine::MeshRenderer>()) {
        mesh->SetEnabled(shown);
    }
}

} // namespace

void ThirdPersonCamera::Update() {
    engine::Transform* raycaster = raycasterTransfrom.Get();
    const engine::Transform* followed = target.Get();
    if (!raycaster || !followed) {
        return;
    }
    raycaster->LookAt(followed->position());
    // The walls do not move: the world as the physics step and the player's move left it will do.
    const auto hit = engine::Physics::RaycastSyncedWorld(raycaster->position(), raycaster->forward(),
                                                         wallRayLength, layerMask);
    engine::GameObject* remembered = currentWallObject.Get();
    if (hit && hit->collider) {
        engine::GameObject& wall = hit->collider->gameObject();
        // A wall hit again stays hidden; only a change of wall brings the old one back, so at most
        // one is hidden at a time.
        if (remembered && remembered != &wall) {
            ShowMesh(*remembered, true);
        }
        currentWallObject = &wall;
        ShowMesh(wall, false);
    } else if (remembered) {
        ShowMesh(*remembered, true);
        currentWallObject.Reset();
    }
}

void ThirdPersonCamera::LateUpdate() {
    engine::Transform* followed = target.Get();
    if (!followed) {
        return;
    }
    const glm::vec3 targetPosition = followed->position();
    // With the default offsets, a target at (5, 0, 10) puts the camera at (5, 14, -10), looking at
    // (5, 8, 10). The move comes first because the view direction depends on it.
    transform().SetPosition(targetPosition + offsetVector);
    transform().LookAt(targetPosition + offsetTargetPosition);
}

void ThirdPersonCamera::PodiumCameraTransition() {
    StartCoroutine(RaiseHeight());
}

engine::Routine ThirdPersonCamera::RaiseHeight() {
    // Starts from 0 whatever the height was before, and leaves x and z alone.
    float value = 0.0f;
    while (value < 2.0f) {
        value += 2.0f * engine::Time::deltaTime();
        offsetVector.y = value;
        co_await engine::NextFrame();
    }
}
