#pragma once
// A character's path-finding agent and its destination setter: while the component is enabled
// the agent heads for `target`'s current position on the scene's grid graph (NavGraphModule),
// at most `maxSpeed` units per second, moving only while `canMove` is set.
//
// The scene's NavGraphModule steps every enabled agent once per frame, after all per-frame
// updates, in scaled time (a paused game stands still). A step:
//   1. plans a path (A* and smoothing) when there is none yet, when the target is another one or
//      has moved, or when the graph was set or rescanned since the last plan;
//   2. walks the path, speeding up by `acceleration` up to `maxSpeed`, turning towards where it
//      walks, and stops within `endReachedDistance` of the target's position;
//   3. sets the animator's "velocity" to the horizontal speed of the step, clamped to 1.
// Only x and z change: the agent keeps its own height. Where the agent or the target lies
// outside the graph (or the scene has no graph) it walks straight at the target; where the
// graph has no route it stands still and reports Unreachable until something changes.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/TransformChain.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine::nav {

class NavGraphModule;

enum class AgentStatus {
    Idle,          // no target
    Moving,        // on the way along a path
    ReachedTarget, // within endReachedDistance of the target's position
    Unreachable,   // the graph has no route to the target
};

class NavAgent : public Component {
public:
    static constexpr const char* velocityParameter = "velocity";

    float maxSpeed = 3.5f;           // world units per second
    float acceleration = 20.0f;      // units per second per second, from standing to maxSpeed
    float rotationSpeed = 720.0f;    // degrees per second when turning towards the way it walks
    float endReachedDistance = 0.2f; // how close to the target's position counts as there
    bool canMove = true;             // false holds the agent where it is without forgetting the target
    Handle<Transform> target;        // the destination; none: stand still
    Handle<Animator> animator;       // receives "velocity"; reached through the agent by the podium

    // The horizontal velocity of the last step (zero while standing).
    [[nodiscard]] glm::vec3 velocity() const { return currentVelocity; }
    [[nodiscard]] AgentStatus Status() const { return status; }
    // The waypoints still ahead, the last one where the path ends.
    [[nodiscard]] const std::vector<glm::vec3>& RemainingPath() const { return waypoints; }
    [[nodiscard]] std::uint64_t PlanCount() const { return planCount; }

    // Forgets the current path, so the next step plans again.
    void SearchPath() { hasPath = false; }

    // One movement step of `deltaSeconds`; called by the scene's NavGraphModule.
    void Step(NavGraphModule& navigation, float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The target's world position, kept while the target and its parents keep their placement.
    [[nodiscard]] glm::vec3 GoalPosition(const Transform& goal, bool sameTarget);
    [[nodiscard]] bool NeedsPlan(const NavGraphModule& navigation, glm::vec3 goalPosition) const;
    void Plan(NavGraphModule& navigation, const Transform& goal);
    void Walk(glm::vec3 start, float deltaSeconds); // from `start`, where the agent stands
    void TurnTowards(glm::vec3 direction, float deltaSeconds);
    // The yaw of a world rotation, as eulerAngles() gives it; kept for the last rotation asked
    // about, since an agent that walks straight keeps its rotation from step to step.
    [[nodiscard]] float YawOf(glm::quat rotation);
    void Stand(AgentStatus newStatus);
    void ReportVelocity();

    AgentStatus status = AgentStatus::Idle;
    glm::vec3 currentVelocity{0.0f};
    float speed = 0.0f;
    std::vector<glm::vec3> waypoints;
    std::size_t nextWaypoint = 0;
    bool hasPath = false;
    Handle<const Transform> plannedTarget;
    glm::vec3 plannedGoal{0.0f};
    std::uint64_t plannedRevision = 0; // the graph's identity and version the path was planned on
    std::uint64_t plannedVersion = 0;
    std::uint64_t planCount = 0;
    glm::quat yawSource{1.0f, 0.0f, 0.0f, 0.0f}; // the rotation whose yaw is sourceYaw
    float sourceYaw = QuatToEuler(yawSource).y;
    float turnedYaw = 0.0f; // the last yaw turned to, and its rotation
    glm::quat turnedRotation = EulerToQuat({0.0f, turnedYaw, 0.0f});
    TransformChain goalChain; // the target's placement goalWorld was read at
    glm::vec3 goalWorld{0.0f};
};

} // namespace engine::nav
