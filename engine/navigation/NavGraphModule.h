#pragma once
// The scene's navigation: the grid graph for path finding, the scan that rebuilds it, the path
// queries, and the agents that follow paths on it.
//
// A scene sets the grid and where its obstacles come from; Scan() rebuilds walkability from the
// obstacles as they are now (call it after the scene shows, hides or moves whatever stands in
// the way). Every enabled NavAgent registers itself here and is stepped once per frame after all
// per-frame updates, in registration order. One path finder serves every agent, so an agent
// carries only its own waypoints.

#include "engine/EngineModule.h"
#include "engine/Handle.h"
#include "engine/navigation/AStar.h"
#include "engine/navigation/GridGraph.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine::nav {

class NavAgent;

class NavGraphModule : public EngineModule {
public:
    using ObstacleSource = std::function<std::vector<Obstacle>()>;

    explicit NavGraphModule(Engine& engine) : EngineModule(engine, ModuleOrder::Navigation) {}

    // Replaces the graph (unscanned: every node walkable) and the obstacle source.
    void SetGraph(GridGraph graph, float agentRadius, ObstacleSource obstacles);
    void ClearGraph();

    // Rebuilds the graph from the source's obstacles; does nothing without a graph.
    void Scan();

    [[nodiscard]] const GridGraph* Graph() const { return graph ? &*graph : nullptr; }
    // Scans since start-up, whether or not a graph was set: how often the scene asked.
    [[nodiscard]] std::uint64_t ScanCount() const { return scanCount; }
    // Grows whenever the graph is set or cleared; with the graph's own Version it tells whether
    // a path planned earlier was planned on the graph as it is now.
    [[nodiscard]] std::uint64_t GraphIdentity() const { return graphIdentity; }

    // Plans from start to goal and smooths the route into waypoints, the start first (see
    // PathFinder::FindPath and SmoothPath). Without a graph, or when start or goal lies outside
    // it, the route is the straight line {start, goal} and the status is OutsideGraph. When the
    // graph has no route, waypoints is empty.
    PathStatus FindPath(glm::vec3 start, glm::vec3 goal, std::vector<glm::vec3>& waypoints);

    // Called by agents as they are enabled and disabled.
    void AddAgent(NavAgent& agent);
    void RemoveAgent(const NavAgent& agent);
    [[nodiscard]] std::size_t AgentCount() const { return agents.size(); }

    // Steps every enabled agent by the frame's scaled time (nothing moves in a paused frame).
    void AfterUpdate() override;

private:
    std::optional<GridGraph> graph;
    float agentRadius = 0.0f;
    ObstacleSource obstacleSource;
    std::uint64_t scanCount = 0;
    std::uint64_t graphIdentity = 0;
    PathFinder finder;
    PathResult scratch;
    std::vector<Handle<NavAgent>> agents;
    std::vector<NavAgent*> stepping; // AfterUpdate's copy of the live `agents`, its storage kept
};

} // namespace engine::nav
