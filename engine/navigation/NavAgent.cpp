/*
 * Walks an agent towards its target, one step at a time, on paths planned by the NavGraphModule it
 * joins in OnEnable and leaves in OnDisable. Step resolves the goal first, because Plan reads the
 * position that GoalPosition leaves in goalWorld; it then replans if needed and ends in Walk or
 * Stand. The waypoints and nextWaypoint carry over between steps, so a plan is paid for once and
 * followed until something it depended on changes. Goal position, yaw and turned rotation are
 * cached too, sparing repeated transform and trigonometry work.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/Engine.h"
#include "engine/navigation/NavGraphModule.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::nav {
namespace {

// A target that moved less than this since the last plan keeps the path.
constexpr float repathDistance = 0.05f;

glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(Flat(b - a));
}

// The signed smallest turn from one yaw to another, in degrees (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its first argument, so the result lies between -360 and 360 and one
    // correction is enough. From 170 to -170 gives -340, which becomes a turn of 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta <= -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

} // namespace

void NavAgent::OnEnable() {
    GetEngine().Module<NavGraphModule>().AddAgent(*this);
}

void NavAgent::OnDisable() {
    GetEngine().Module<NavGraphModule>().RemoveAgent(*this);
    currentVelocity = glm::vec3(0.0f);
    speed = 0.0f;
}

void NavAgent::Step(NavGraphModule& navigation, float deltaSeconds) {
    const Transform* goal = target.Get();
    if (!goal) {
        hasPath = false;
        Stand(AgentStatus::Idle);
        return;
    }
    if (!canMove) {
        // Passing the current status back keeps it unchanged while held. The path stays as well,
        // and a moved target is noticed only once canMove is set again.
        Stand(status);
        return;
    }
    // Planning moves nothing, so both positions are read once for the whole step.
    const bool sameTarget = plannedTarget.Get() == goal;
    const glm::vec3 goalPosition = GoalPosition(*goal, sameTarget);
    if (!sameTarget || NeedsPlan(navigation, goalPosition)) {
        Plan(navigation, *goal);
    }
    // Also reached without a new plan: the status of a failed search stands until NeedsPlan sees a
    // change.
    if (status == AgentStatus::Unreachable) {
        Stand(AgentStatus::Unreachable);
        return;
    }
    const glm::vec3 position = transform().position();
    // Running out of waypoints counts as arrival too: when the goal was moved off a blocked node,
    // the path ends at a node centre that may lie farther away than endReachedDistance.
    if (FlatDistance(position, goalPosition) <= endReachedDistance || nextWaypoint >= waypoints.size()) {
        Stand(AgentStatus::ReachedTarget);
        return;
    }
    status = AgentStatus::Moving;
    Walk(position, deltaSeconds);
}

glm::vec3 NavAgent::GoalPosition(const Transform& goal, bool sameTarget) {
    // The planned target is alive, so a matching chain is this very target's, not a new object's
    // that took its place in memory.
    if (!sameTarget || !goalChain.Matches(goal)) {
        goalChain.Capture(goal);
        goalWorld = goal.position();
    }
    return goalWorld;
}

bool NavAgent::NeedsPlan(const NavGraphModule& navigation, glm::vec3 goalPosition) const {
    const GridGraph* graph = navigation.Graph();
    const std::uint64_t version = graph ? graph->Version() : 0;
    // A new graph may carry the same version number as the old one, so identity and version are
    // both compared.
    return !hasPath || plannedRevision != navigation.GraphIdentity() || plannedVersion != version ||
           FlatDistance(plannedGoal, goalPosition) > repathDistance;
}

void NavAgent::Plan(NavGraphModule& navigation, const Transform& goal) {
    plannedTarget.Reset(&goal);
    plannedGoal = goalWorld;
    plannedRevision = navigation.GraphIdentity();
    const GridGraph* graph = navigation.Graph();
    plannedVersion = graph ? graph->Version() : 0;
    navigation.FindPath(transform().position(), plannedGoal, waypoints);
    nextWaypoint = 1; // the first waypoint is where the agent stands
    // Set even when no route was found, so that a hopeless search is not repeated every step.
    hasPath = true;
    ++planCount;
    status = waypoints.empty() ? AgentStatus::Unreachable : AgentStatus::Moving;
}

void NavAgent::Walk(glm::vec3 start, float deltaSeconds) {
    // With acceleration 20 and steps of 0.02 s, speed grows by 0.4 a step and reaches 3.5 on the
    // ninth. Zero or negative acceleration means full speed at once.
    speed = acceleration > 0.0f ? std::min(maxSpeed, speed + acceleration * deltaSeconds) : maxSpeed;
    glm::vec3 position = start;
    float budget = std::max(speed, 0.0f) * deltaSeconds;
    // One step may pass several waypoints; what is left of the budget goes into the next segment,
    // so corners cost no distance.
    while (budget > 0.0f && nextWaypoint < waypoints.size()) {
        const glm::vec3 toWaypoint = Flat(waypoints[nextWaypoint] - position);
        const float distance = glm::length(toWaypoint);
        if (distance <= budget) {
            position += toWaypoint;
            budget -= distance;
            ++nextWaypoint;
        } else {
            // Here distance exceeds a positive budget, so the division cannot be by zero.
            position += toWaypoint * (budget / distance);
            budget = 0.0f;
        }
    }
    transform().SetPosition(position);
    // Net displacement over time, so a step that rounds a corner reports less than speed.
    // deltaSeconds must not be zero, which AfterUpdate ensures.
    currentVelocity = Flat(position - start) / deltaSeconds;
    TurnTowards(currentVelocity, deltaSeconds);
    ReportVelocity();
}

void NavAgent::TurnTowards(glm::vec3 direction, float deltaSeconds) {
    if (glm::length(direction) <= 1e-5f) {
        return;
    }
    // Yaw 0 faces +z and yaw 90 faces +x, hence x comes before z.
    const float wanted = glm::degrees(std::atan2(direction.x, direction.z));
    const float current = YawOf(transform().rotation());
    const float turn = DeltaAngle(current, wanted);
    const float maxTurn = rotationSpeed * deltaSeconds;
    const float yaw = current + std::clamp(turn, -maxTurn, maxTurn);
    // Compares bits rather than values, so only an identical yaw reuses the stored rotation.
    if (std::memcmp(&yaw, &turnedYaw, sizeof yaw) != 0) {
        turnedYaw = yaw;
        turnedRotation = EulerToQuat({0.0f, yaw, 0.0f});
    }
    transform().SetRotation(turnedRotation);
}

float NavAgent::YawOf(glm::quat rotation) {
    if (std::memcmp(&rotation, &yawSource, sizeof rotation) != 0) {
        yawSource = rotation;
        sourceYaw = QuatToEuler(rotation).y;
    }
    return sourceYaw;
}

void NavAgent::Stand(AgentStatus newStatus) {
    status = newStatus;
    speed = 0.0f;
    currentVelocity = glm::vec3(0.0f);
    ReportVelocity();
}

void NavAgent::ReportVelocity() {
    if (Animator* character = animator.Get()) {
        character->SetFloat(velocityParameter, std::min(glm::length(currentVelocity), 1.0f));
    }
}

} // namespace engine::nav
