#include "engine/navigation/NavGraphModule.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/PathSmoother.h"

#include <algorithm>

namespace engine::nav {

void NavGraphModule::SetGraph(GridGraph newGraph, float radius, ObstacleSource obstacles) {
    graph = std::move(newGraph);
    agentRadius = radius;
    obstacleSource = std::move(obstacles);
    ++graphIdentity;
}

void NavGraphModule::ClearGraph() {
    graph.reset();
    obstacleSource = nullptr;
    ++graphIdentity;
}

void NavGraphModule::Scan() {
    ++scanCount;
    if (!graph) {
        return;
    }
    // Without a source the scan still runs, with no obstacles.
    const std::vector<Obstacle> obstacles = obstacleSource ? obstacleSource() : std::vector<Obstacle>{};
    graph->Scan(obstacles, agentRadius);
}

PathStatus NavGraphModule::FindPath(glm::vec3 start, glm::vec3 goal, std::vector<glm::vec3>& waypoints) {
    waypoints.clear();
    const PathStatus status =
        graph ? finder.FindPath(*graph, start, goal, scratch) : PathStatus::OutsideGraph;
    if (status == PathStatus::OutsideGraph) {
        waypoints.push_back(start);
        waypoints.push_back(goal);
    } else if (scratch.HasPath()) {
        // When the search finds no route this is skipped, and the waypoints left empty tell
        // NavAgent::Plan that the target is unreachable.
        SmoothPath(*graph, start, goal, scratch.nodes, waypoints);
    }
    return status;
}

void NavGraphModule::AddAgent(NavAgent& agent) {
    // Removing first keeps an agent listed once; adding it again moves it to the end.
    RemoveAgent(agent);
    agents.emplace_back(&agent);
}

void NavGraphModule::RemoveAgent(const NavAgent& agent) {
    std::erase_if(agents, [&agent](const Handle<NavAgent>& entry) {
        const NavAgent* live = entry.Get();
        // Entries whose agent is gone are dropped along the way.
        return !live || live == &agent;
    });
}

void NavGraphModule::AfterUpdate() {
    const float deltaSeconds = engine.Clock().deltaTime;
    if (deltaSeconds <= 0.0f) {
        return;
    }
    // A step runs no game code, but walk a copy anyway: the list must survive any change to it.
    // The copy holds the live agents themselves, read once: components are freed only at the end
    // of the frame or when a scene goes, never during this pass. It reuses its storage.
    stepping.clear();
    for (const Handle<NavAgent>& entry : agents) {
        if (NavAgent* agent = entry.Get()) {
            stepping.push_back(agent);
        }
    }
    for (NavAgent* agent : stepping) {
        if (agent->isActiveAndEnabled() && !agent->IsBeingDestroyed()) {
            agent->Step(*this, deltaSeconds);
        }
    }
    stepping.clear();
}

} // namespace engine::nav
