#pragma once
// One step brick of a road-rank road, with a box trigger. The first character to cross it
// lights it up (covered colour), makes it bounce (up to targetScale and back, each half over
// scaleDuration) and taps; the brick then stays silent. A destination brick (canRotateAround)
// also turns the character that enters it round.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class RoadRankBrick : public engine::Component {
public:
    static constexpr float ownTurnDelaySeconds = 0.15f;

    glm::vec4 targetColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Handle<engine::MeshRenderer> objectRenderer; // found on the object at creation
    glm::vec3 targetScale{2.0f, 2.0f, 2.0f};
    float scaleDuration = 1.0f;
    glm::vec3 initialScale{1.0f}; // the local scale at creation
    bool canRotateAround = false;
    engine::Handle<engine::BoxCollider> boxCollider; // the trigger, found on the object at creation
    float rotationSpeed = 600.0f;
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void OnTriggerEnter(engine::Collider& other) override;
    void ChangeColor();
    void StartScaleEffect();
    void ResetScale();
    // Turns the brick itself round (the argument is not used).
    void RotateToTargetRotaion(engine::Transform& transformToRotate);
    // Switches the trigger off, so the brick no longer reacts.
    void SilenceTrigger();

protected:
    void Awake() override;
};
