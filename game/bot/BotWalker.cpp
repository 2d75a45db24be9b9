/*
 * Carries one walk at a time through a round's play phase. Update finds the player and its
 * joystick, compares the wanted target with the stored one and starts a walk when they differ,
 * then steers and measures it frame by frame. The frame in which the steering status leaves
 * Walking writes the closing line.
 */
#include "game/bot/BotWalker.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/CharacterController.h"
#include "game/bot/StationSeeker.h"
#include "game/round/DirectionArrow.h"
#include "game/round/GameplayHandler.h"
#include "game/round/ThirdPersonController.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Point(glm::vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

std::string Number(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::string Legs(size_t count) {
    return std::to_string(count) + (count == 1 ? " straight leg" : " straight legs");
}

const char* StatusName(SteeringStatus status) {
    switch (status) {
    case SteeringStatus::Idle:
        return "stopped";
    case SteeringStatus::Walking:
        return "walking";
    case SteeringStatus::Arrived:
        return "arrived";
    case SteeringStatus::Unreachable:
        return "gave up";
    }
    return "?";
}

} // namespace

// An active arrow decides alone: when its current target is null, the seeker is not asked. Null
// tells Update there is nothing new to walk to.
engine::Transform* BotWalker::Destination() const {
    const DirectionArrow* arrow = DirectionArrow::instance.Get();
    if (arrow && arrow->gameObject().activeInHierarchy()) {
        return arrow->CurrentTarget();
    }
    const StationSeeker* choice = seeker.Of(gameObject());
    return choice ? choice->Destination() : nullptr;
}

void BotWalker::Update() {
    GameplayHandler* current = GameplayHandler::instance.Get();
    if (!current || current->Phase() != RoundPhase::Play || !current->playerObject) {
        return;
    }
    engine::GameObject& player = *current->playerObject;
    const ThirdPersonController* legs = movement.Of(player);
    engine::input::VariableJoystick* joystick = legs ? legs->variableJoystick.Get() : nullptr;
    if (!joystick) {
        return;
    }
    // A new round forgets the old target, so even the same object starts a fresh walk. A walk cut
    // short here gets no closing line.
    if (round.Get() != current) {
        round = current;
        destination.Reset();
        steering.Stop(GetEngine());
    }
    engine::Transform* target = Destination();
    // Targets are compared by identity, not position: one that moves is not planned again, and one
    // already reached or given up on stays done until the target or the round changes. A null
    // target leaves a running walk going.
    if (target && target != destination.Get()) {
        BeginWalk(player.transform, *target);
    }
    if (steering.Status() != SteeringStatus::Walking) {
        return;
    }
    steering.Steer(GetEngine(), player.transform, *joystick);
    Track(player);
    if (steering.Status() != SteeringStatus::Walking) {
        ReportEnd(player.transform);
    }
}

void BotWalker::BeginWalk(engine::Transform& player, engine::Transform& target) {
    steering.Stop(GetEngine());
    destination = &target;
    // Copied, so the closing line can still name the target if it is destroyed during the walk.
    destinationName = target.gameObject().name;
    walkStart = lastPosition = player.position();
    walkStartTime = GetEngine().Clock().time;
    walked = 0.0f;
    steering.WalkTo(GetEngine(), walkStart, target.position());
    engine::Log::Report("bot: walking the player from " + Point(walkStart) + " to " + destinationName + " " +
                        Point(target.position()) + " by the joystick, " + Legs(steering.Route().size()));
}

void BotWalker::Track(const engine::GameObject& player) {
    const glm::vec3 position = player.transform.position();
    // Sums the steps between frames, so detours count: 3 units along x and then 4 along z give 7,
    // though the ends are 5 apart.
    walked += glm::distance(lastPosition, position);
    lastPosition = position;
    if (const auto* controller = capsule.Of(player)) {
        const auto shape = std::get<engine::physics::Capsule>(controller->WorldShape());
        // BeginWalk does not reset this maximum, so a closing line can show a depth reached on an
        // earlier walk.
        deepestIntoWall = std::max(deepestIntoWall, wallDepth.DepthOf(GetEngine(), shape));
    }
}

void BotWalker::ReportEnd(const engine::Transform& player) {
    ++walksEnded;
    const float seconds = static_cast<float>(GetEngine().Clock().time - walkStartTime);
    engine::Log::Report("bot: " + std::string(StatusName(steering.Status())) + " at " + destinationName +
                        " " + Point(player.position()) + " after " + Number(seconds, 1) + " s, " +
                        Number(walked, 1) + " units walked, deepest into a wall " +
                        Number(deepestIntoWall, 3));
}
