/*
 * Keeps a handle to the latest AI-layer object that entered the trigger, and in LateUpdate turns
 * it by one frame's share through RotateTransformSmoothly::StepTowards.
 */
#include "game/ranking/SpotFacing.h"

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ranking/RotateTransformSmoothly.h"

void SpotFacing::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer == engine::Physics::NameToLayer(aiLayer)) {
        arrived = &other.gameObject();
    }
}

void SpotFacing::OnTriggerExit(engine::Collider& other) {
    // Only the remembered object clears the handle, so an earlier double that leaves late does not
    // drop the one that came after it.
    if (arrived.Get() == &other.gameObject()) {
        arrived.Reset();
    }
}

void SpotFacing::LateUpdate() {
    engine::GameObject* standing = arrived.Get();
    const auto* agent = standing ? standing->GetComponent<engine::nav::NavAgent>() : nullptr;
    // A double passing through on its way to another target is left alone, as is one whose agent
    // has not yet reported its arrival here.
    if (!agent || agent->target.Get() != &transform() ||
        agent->Status() != engine::nav::AgentStatus::ReachedTarget) {
        return;
    }
    RotateTransformSmoothly::StepTowards(standing->transform, transform().rotation(),
                                         degreesPerSecond * engine::Time::deltaTime());
}
