/*
 * Points the arrow from LateUpdate at the target chosen by targetIndex, and shows or hides only
 * the visible part, so the component keeps measuring while the arrow is hidden.
 */
#include "game/round/DirectionArrow.h"

#include "game/shell/GameData.h"

void DirectionArrow::Awake() {
    if (!GameData::Instance().isTutorial) {
        gameObject().SetActive(false);
    }
    // An arrow that is still alive keeps its claim.
    if (!instance) {
        instance = this;
    }
}

engine::Transform* DirectionArrow::CurrentTarget() const {
    if (targetIndex < 0 || targetIndex >= static_cast<std::int32_t>(targets.size())) {
        return nullptr;
    }
    return targets[static_cast<std::size_t>(targetIndex)].Get();
}

void DirectionArrow::LateUpdate() {
    const engine::Transform* target = CurrentTarget();
    if (!target) {
        return;
    }
    const glm::vec3 here = transform().position();
    const glm::vec3 there = target->position();
    distance = glm::distance(here, there);
    engine::GameObject* visible = arrowGO.Get();
    if (distance <= hideDistance) {
        if (visible) {
            visible->SetActive(false);
        }
        return;
    }
    if (visible) {
        visible->SetActive(true);
    }
    // The target's height is replaced by the arrow's own: from height 1, a target at (5, 0, 3) is
    // looked at as (5, 1, 3), so the arrow never tilts.
    transform().LookAt({there.x, here.y, there.z}, {0.0f, 1.0f, 0.0f});
}
