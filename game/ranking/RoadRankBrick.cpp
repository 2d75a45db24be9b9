/*
 * Plays a brick's reaction when a collider enters its trigger: colour, bounce, haptic tap and, on
 * a destination brick, the visitor's turn. The bounce is two scale tweens, the first starting the
 * second when it completes. Awake has to run first, since it finds the renderer and collider and
 * records the resting scale.
 */
#include "game/ranking/RoadRankBrick.h"

#include "engine/Engine.h"
#include "engine/WiringCheck.h"
#include "engine/tween/TweenManager.h"
#include "game/ranking/RotateTransformSmoothly.h"
#include "game/shell/GameManager.h"

void RoadRankBrick::Awake() {
    objectRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    boxCollider = gameObject().GetComponent<engine::BoxCollider>();
    // ResetScale returns to this value, so it has to be read before a bounce changes the scale.
    initialScale = transform().localScale();
    engine::WiringCheck("RoadRankBrick", "RoadRankBuilder")
        .Field("objectRenderer", objectRenderer)
        .Field("boxCollider", boxCollider);
}

void RoadRankBrick::OnTriggerEnter(engine::Collider& other) {
    // With the collider off, later entries start no second bounce that would compete with this one
    // over the scale.
    SilenceTrigger();
    ChangeColor();
    StartScaleEffect();
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->Haptic_SoftImpact();
    }
    if (canRotateAround) {
        // A visitor without this component crosses a destination brick without turning.
        if (auto* turner = other.gameObject().GetComponent<RotateTransformSmoothly>()) {
            turner->RotateToTargetRotaion();
        }
    }
}

void RoadRankBrick::SilenceTrigger() {
    if (engine::BoxCollider* trigger = boxCollider.Get()) {
        trigger->SetEnabled(false);
    }
}

void RoadRankBrick::ChangeColor() {
    if (engine::MeshRenderer* renderer = objectRenderer.Get()) {
        renderer->material.color = targetColor;
    }
}

void RoadRankBrick::StartScaleEffect() {
    // The callback holds a handle instead of `this`, so a brick destroyed during the tween is
    // skipped.
    engine::Handle<RoadRankBrick> self(this);
    GetEngine()
        .Module<engine::TweenManager>()
        .Scale(transform(), targetScale, scaleDuration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (RoadRankBrick* brick = self.Get()) {
                brick->ResetScale();
            }
        });
}

void RoadRankBrick::ResetScale() {
    GetEngine()
        .Module<engine::TweenManager>()
        .Scale(transform(), initialScale, scaleDuration)
        .SetEase(engine::Ease::InCubic);
}

void RoadRankBrick::RotateToTargetRotaion(engine::Transform& /*transformToRotate*/) {
    targetRotation = RotateTransformSmoothly::FacingBack();
    // At the default 600 degrees per second, a half turn takes about 0.3 s after the 0.15 s wait.
    StartCoroutine(
        RotateTransformSmoothly::TurnAfter(transform(), targetRotation, ownTurnDelaySeconds, rotationSpeed));
}
