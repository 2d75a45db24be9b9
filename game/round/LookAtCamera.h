#pragma once
// Keeps its object turned towards a target, by default the round's player camera (taken at
// the first frame), at every physics step: name tags and floating bars face the viewer.
//
// Most of these stand still while the camera moves only part of the time, so a step in which
// neither the target's world position (bit for bit) nor the object (its own placement or any
// parent's) changed since the last aim leaves the rotation as it is instead of working it out
// again: the aim depends on nothing else. A step in which only the target moved turns the object
// from where it stood at the last aim: its own world position and its parent's rotation are read
// again only after it or one of its parents changed.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/TransformChain.h"

#include <cstdint>

class LookAtCamera : public engine::Component {
public:
    // What it faces; empty once that is destroyed.
    [[nodiscard]] engine::Transform* Target() const { return target.Get(); }
    void SetTarget(engine::Transform* newTarget);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // The target, asked of its handle only after the engine's structure changed: no object is
    // freed without moving the structure version, so one found alive stays alive until it moves.
    [[nodiscard]] const engine::Transform* LiveTarget();
    [[nodiscard]] bool StandsWhereAimed(const engine::Transform& self) const;
    void ReadPlacement(const engine::Transform& self);
    void Aim(engine::Transform& self, glm::vec3 cameraPosition) const;

    engine::Handle<engine::Transform> target;
    const engine::Transform* liveTarget = nullptr;
    std::uint64_t liveAt = 0; // the structure version liveTarget was found at

    bool aimed = false;
    // What the last aim was worked out from: the object itself and its parents at the versions
    // they had then (the object's after the turn, which is a change of its own), and the
    // target's world position.
    std::uint64_t aimedVersion = 0;
    engine::TransformChain aimedFromParents;
    glm::vec3 aimedAt{0.0f};
    // The object's world position and its parent's inverse rotation, read when its placement or
    // a parent's last changed; a turn of its own changes neither.
    glm::vec3 ownPosition{0.0f};
    glm::quat parentInverse{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasParent = false;
};
