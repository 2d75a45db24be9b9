// The seat stations' popup operation: seating the player, closing the camera in and pausing
// the round's clocks while a popup is open.

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/GameplayHandler.h"
#include "game/round/ThirdPersonCamera.h"
#include "game/round/UIManager.h"

namespace {

constexpr float cameraSeconds = 1.0f;
// Leaving a station tweens the camera to these two fixed values, not to whatever it held before
// the player sat down. A change to the normal walking view has to be made here too, or the camera
// settles in the old framing after the first popup.
constexpr glm::vec3 standingOffset{0.0f, 11.0f, -12.0f};
constexpr glm::vec3 standingLookAt{0.0f, 5.0f, 0.0f};

// Teleports the player to the target and swaps its physics state. The target is applied on leaving
// as well, so the caller must pass the spot where the player should stand up.
void SeatCharacter(engine::GameObject& player, bool isEntering, const engine::Transform& target) {
    auto* controller = player.GetComponent<engine::CharacterController>();
    auto* body = player.GetComponent<engine::Rigidbody>();
    if (controller) {
        // The controller is off while the transform is written. It is enabled again further down
        // only on leaving, so a seated player has no active controller.
        controller->SetEnabled(false);
    }
    if (body) {
        body->useGravity = false;
        body->isKinematic = false;
    }
    player.transform.SetPosition(target.position());
    player.transform.SetRotation(target.rotation());
    if (controller) {
        controller->SetEnabled(!isEntering);
    }
    if (body) {
        // Entering ends with gravity off and a kinematic body, so physics cannot pull the
        // character off the seat. Leaving ends with gravity on and a body that moves freely again.
        body->useGravity = !isEntering;
        body->isKinematic = !isEntering;
    }
    if (auto* animator = player.GetComponent<engine::Animator>()) {
        animator->SetBool("isSitting", isEntering);
    }
}

void MoveCamera(ThirdPersonCamera& camera, bool isEntering, glm::vec3 seatedOffset, glm::vec3 seatedLookAt) {
    auto& tweens = camera.GetEngine().Module<engine::TweenManager>();
    // Closing a popup within the one second of the opening move would otherwise leave two sets of
    // tweens writing the same vectors.
    tweens.Kill(camera);
    tweens.To(camera, camera.offsetVector, isEntering ? seatedOffset : standingOffset, cameraSeconds);
    tweens.To(camera, camera.offsetTargetPosition, isEntering ? seatedLookAt : standingLookAt, cameraSeconds);
}

} // namespace

// The face panel replaces the player UI and the permanent panel while it is open. The seating runs
// even when there is no HUD.
void GameplayHandler::OnChangePlayerFacePopup(bool isEntering, engine::Transform& targetTransform) {
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->RefreshPlayerFaceUI();
        engine::SetShown(hud->playerUI, !isEntering);
        engine::SetShown(hud->changePlayerFacePanel, isEntering);
        engine::SetShown(hud->consistantPanel, !isEntering);
    }
    SeatPlayer(isEntering, targetTransform);
}

void GameplayHandler::OnChangeHairColor(bool isEntering, engine::Transform& targetTransform) {
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->RefreshHairColorUI();
        engine::SetShown(hud->playerUI, !isEntering);
        engine::SetShown(hud->changeHairColorPanel, isEntering);
        engine::SetShown(hud->consistantPanel, !isEntering);
    }
    SeatPlayer(isEntering, targetTransform);
}

// The part both stations share. Each piece is looked up through its handle and skipped when that
// is empty, so the rest still takes effect.
void GameplayHandler::SeatPlayer(bool isEntering, engine::Transform& targetTransform) {
    if (engine::GameObject* player = playerObject.Get()) {
        SeatCharacter(*player, isEntering, targetTransform);
    }
    // The stick would turn the seated character away from the camera.
    SetJoystickEnabled(!isEntering);
    if (ThirdPersonCamera* camera = thirdPersonCameraScript.Get()) {
        MoveCamera(*camera, isEntering, seatedCameraOffset, seatedCameraLookAt);
    }
    if (VIP_ItemsPopup* vip = VIP_ItemsPopup::instance.Get()) {
        vip->StartOrStop(!isEntering);
    }
    engine::SetShown(timeManagerObject, !isEntering);
}
