#pragma once
// The tutorial's guide arrow: after all per-frame updates it measures the distance to the
// current target; within 2 units it hides its visible part, farther away it shows it and turns
// level towards the target. Outside the tutorial the whole arrow is switched off at creation.
// Stations move it on (targetIndex 1) when they dress the player.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

#include <cstdint>
#include <vector>

class DirectionArrow : public engine::Component {
public:
    static constexpr float hideDistance = 2.0f;

    // The first arrow created in the running scene.
    static inline engine::Handle<DirectionArrow> instance;

    engine::Handle<engine::GameObject> arrowGO;             // the arrow's visible part
    std::vector<engine::Handle<engine::Transform>> targets; // in tutorial order
    std::int32_t targetIndex = 0;
    float distance = 0.0f; // last measured distance to the target

    void SetTarget(int index) { targetIndex = index; }

    // The target pointed at now; nullptr when the index is out of range or the target is gone.
    [[nodiscard]] engine::Transform* CurrentTarget() const;

protected:
    void Awake() override;
    void LateUpdate() override;
};
