#pragma once
// The headless player's legs: once play runs, it walks the player's character where the round
// points it, only through the on-screen joystick (JoystickSteering), as a person's thumb would.
// In the tutorial the destination is the direction arrow's current target, in normal rounds the
// choice of a StationSeeker on the same object, if there is one; a new target starts a new walk.
// Each walk is reported on the log: where from, where to, how long it took, how far the
// character went and how deep its capsule ever got into a wall (0 when it never entered one).
//
// It lives beside PlayerBot on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "game/bot/JoystickSteering.h"
#include "game/bot/KeptComponent.h"
#include "game/bot/WallDepthGauge.h"

#include <string>

class GameplayHandler;
class StationSeeker;
class ThirdPersonController;

namespace engine {
class CharacterController;
}

class BotWalker : public engine::Component {
public:
    [[nodiscard]] SteeringStatus Status() const { return steering.Status(); }
    [[nodiscard]] int WalksEnded() const { return walksEnded; }
    // Over every walk of the run, in world units.
    [[nodiscard]] float DeepestIntoWall() const { return deepestIntoWall; }

protected:
    void Update() override;

private:
    // The tutorial arrow's target while the arrow is on, else the StationSeeker's choice.
    [[nodiscard]] engine::Transform* Destination() const;
    void BeginWalk(engine::Transform& player, engine::Transform& target);
    void Track(const engine::GameObject& player);
    void ReportEnd(const engine::Transform& player);

    JoystickSteering steering;
    WallDepthGauge wallDepth;
    KeptComponent<StationSeeker> seeker;
    KeptComponent<ThirdPersonController> movement;
    KeptComponent<engine::CharacterController> capsule;
    engine::Handle<GameplayHandler> round;
    engine::Handle<engine::Transform> destination;
    std::string destinationName;
    glm::vec3 walkStart{0.0f};
    glm::vec3 lastPosition{0.0f};
    double walkStartTime = 0.0;
    float walked = 0.0f;
    float deepestIntoWall = 0.0f;
    int walksEnded = 0;
};
