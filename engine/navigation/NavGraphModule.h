#pragma once
// The scene's grid graph for path finding, and the scan that rebuilds it. A scene sets the grid
// and where its obstacles come from; Scan() rebuilds walkability from the obstacles as they are
// now (call it after the scene shows, hides or moves whatever stands in the way).

#include "engine/EngineModule.h"
#include "engine/navigation/GridGraph.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine::nav {

class NavGraphModule : public EngineModule {
public:
    using ObstacleSource = std::function<std::vector<Obstacle>()>;

    explicit NavGraphModule(Engine& engine) : EngineModule(engine) {}

    // Replaces the graph (unscanned: every node walkable) and the obstacle source.
    void SetGraph(GridGraph graph, float agentRadius, ObstacleSource obstacles);
    void ClearGraph();

    // Rebuilds the graph from the source's obstacles; does nothing without a graph.
    void Scan();

    [[nodiscard]] const GridGraph* Graph() const { return graph ? &*graph : nullptr; }
    // Scans since start-up, whether or not a graph was set: how often the scene asked.
    [[nodiscard]] std::uint64_t ScanCount() const { return scanCount; }

private:
    std::optional<GridGraph> graph;
    float agentRadius = 0.0f;
    ObstacleSource obstacleSource;
    std::uint64_t scanCount = 0;
};

} // namespace engine::nav
