#include "engine/navigation/NavGraphModule.h"

namespace engine::nav {

void NavGraphModule::SetGraph(GridGraph newGraph, float radius, ObstacleSource obstacles) {
    graph = std::move(newGraph);
    agentRadius = radius;
    obstacleSource = std::move(obstacles);
}

void NavGraphModule::ClearGraph() {
    graph.reset();
    obstacleSource = nullptr;
}

void NavGraphModule::Scan() {
    ++scanCount;
    if (!graph) {
        return;
    }
    const std::vector<Obstacle> obstacles = obstacleSource ? obstacleSource() : std::vector<Obstacle>{};
    graph->Scan(obstacles, agentRadius);
}

} // namespace engine::nav
