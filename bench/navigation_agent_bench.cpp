// Path finding on the arena's own graph, and what one navigation agent costs.
//
// The graph is the one a normal round scans: the grid of content/gameplay/scene.json (36 x 56
// nodes of 1 unit, agent radius 0.5) with the walls of the first arena. The queries are the
// trips opponents make: from every dress station of content/gameplay/holders.json to every
// other one (64 stations, 4,032 ordered pairs). "per_query" is the mean time per query.
//
// BM_AgentMemory reports the bytes an agent holds: the component itself and its waypoint list
// after planning each of those trips (the mean and the largest). The path finder's scratch is
// shared by every agent of the scene and reported once, per graph.
//
// BM_FourAgentsFrame steps a real engine with four agents walking from station to station on
// that graph (each picks the next station when it arrives), and reports the time per frame.

#include "engine/Engine.h"
#include "engine/navigation/AStar.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraphModule.h"
#include "engine/navigation/PathSmoother.h"
#include "game/dressup/HoldersContent.h"
#include "game/round/GameplayContent.h"
#include "oa/BuildPaths.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using engine::nav::GridGraph;
using engine::nav::PathFinder;
using engine::nav::PathResult;
using engine::nav::PathStatus;

const std::filesystem::path gameplayDir = std::filesystem::path(OA_CONTENT_DIR) / "gameplay";

struct Arena {
    GridGraph graph;
    float agentRadius;
    std::vector<glm::vec3> stations;
};

std::vector<engine::nav::Obstacle> WallsOf(const ArenaData& arena) {
    std::vector<engine::nav::Obstacle> walls;
    for (const BoxData& wall : arena.walls) {
        walls.push_back({wall.center, wall.halfExtents});
    }
    return walls;
}

Arena LoadArena() {
    const GameplayContent content = GameplayContent::Load(gameplayDir);
    const NavigationData& nav = content.navigation;
    Arena arena{GridGraph(nav.origin, nav.width, nav.depth, nav.nodeSize), nav.agentRadius, {}};
    arena.graph.Scan(WallsOf(content.arenas.front()), nav.agentRadius);
    const HoldersContent holders = HoldersContent::Load(gameplayDir, content.characters);
    for (const HolderContainerData& container : holders.containers) {
        for (const glm::vec2 position : container.positions) {
            arena.stations.emplace_back(position.x, 0.0f, position.y);
        }
    }
    return arena;
}

const Arena& TheArena() {
    static const Arena arena = LoadArena();
    return arena;
}

void RunTrips(benchmark::State& state, bool smooth) {
    const Arena& arena = TheArena();
    PathFinder finder;
    PathResult result;
    std::vector<glm::vec3> waypoints;
    long long queries = 0;
    double expanded = 0.0;
    int unreachable = 0;
    for (auto _ : state) {
        queries = 0;
        expanded = 0.0;
        unreachable = 0;
        for (const glm::vec3 from : arena.stations) {
            for (const glm::vec3 to : arena.stations) {
                if (from == to) {
                    continue;
                }
                const PathStatus status = finder.FindPath(arena.graph, from, to, result);
                unreachable += status == PathStatus::Unreachable ? 1 : 0;
                expanded += finder.LastExpandedCount();
                if (smooth && result.HasPath()) {
                    engine::nav::SmoothPath(arena.graph, from, to, result.nodes, waypoints);
                }
                benchmark::DoNotOptimize(result.length);
                ++queries;
            }
        }
    }
    state.counters["queries"] = static_cast<double>(queries);
    state.counters["per_query"] =
        benchmark::Counter(static_cast<double>(queries),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["expanded_avg"] = expanded / static_cast<double>(queries);
    state.counters["unreachable"] = unreachable;
    state.counters["nodes"] = arena.graph.NodeCount();
}

void BM_ArenaAStar(benchmark::State& state) {
    RunTrips(state, false);
}
BENCHMARK(BM_ArenaAStar)->Unit(benchmark::kMillisecond);

void BM_ArenaAStarSmoothed(benchmark::State& state) {
    RunTrips(state, true);
}
BENCHMARK(BM_ArenaAStarSmoothed)->Unit(benchmark::kMillisecond);

void BM_AgentMemory(benchmark::State& state) {
    const Arena& arena = TheArena();
    PathFinder finder;
    PathResult result;
    double pathBytes = 0.0;
    double largestPath = 0.0;
    int trips = 0;
    for (auto _ : state) {
        pathBytes = 0.0;
        largestPath = 0.0;
        trips = 0;
        for (const glm::vec3 from : arena.stations) {
            for (const glm::vec3 to : arena.stations) {
                if (from == to) {
                    continue;
                }
                (void)finder.FindPath(arena.graph, from, to, result);
                if (!result.HasPath()) {
                    continue;
                }
                // An agent keeps its list between plans, so what it holds is the capacity.
                std::vector<glm::vec3> waypoints;
                engine::nav::SmoothPath(arena.graph, from, to, result.nodes, waypoints);
                const double bytes = static_cast<double>(waypoints.capacity() * sizeof(glm::vec3));
                pathBytes += bytes;
                largestPath = std::max(largestPath, bytes);
                ++trips;
            }
        }
    }
    const double nodes = arena.graph.NodeCount();
    state.counters["agent_component_bytes"] = static_cast<double>(sizeof(engine::nav::NavAgent));
    state.counters["path_bytes_avg"] = pathBytes / trips;
    state.counters["path_bytes_max"] = largestPath;
    // At most, per node: two stamps (4 bytes each), the g score (8), the parent (4) and one open
    // heap entry (24).
    state.counters["shared_finder_bytes_per_graph_max"] = nodes * (4 + 4 + 8 + 4 + 24);
}
BENCHMARK(BM_AgentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Walks each agent to the next station whenever it has arrived.
class StationHopper : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> stations;
    engine::nav::NavAgent* agent = nullptr;
    size_t next = 0;
    int hops = 0;

protected:
    void Update() override {
        if (agent->Status() == engine::nav::AgentStatus::ReachedTarget || !agent->target) {
            next = (next + 7) % stations.size();
            agent->target = stations[next];
            ++hops;
        }
    }
};

void BM_FourAgentsFrame(benchmark::State& state) {
    const Arena& arena = TheArena();
    const auto dataDir = std::filesystem::temp_directory_path() / ("oa-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    {
        engine::Engine engine({dataDir, 1});
        engine.Module<engine::nav::NavGraphModule>().SetGraph(arena.graph, arena.agentRadius, nullptr);
        std::vector<engine::Handle<engine::Transform>> stations;
        for (const glm::vec3 position : arena.stations) {
            engine::GameObject& marker = engine.CreateGameObject("Station");
            marker.transform.SetPosition(position);
            stations.emplace_back(&marker.transform);
        }
        std::vector<StationHopper*> hoppers;
        for (int k = 0; k < 4; ++k) {
            engine::GameObject& character = engine.CreateGameObject("Agent");
            character.transform.SetPosition({-6.0f + 4.0f * k, 0.0f, -22.0f});
            auto& hopper = character.AddComponent<StationHopper>();
            hopper.stations = stations;
            hopper.agent = &character.AddComponent<engine::nav::NavAgent>();
            hopper.next = static_cast<size_t>(k * 13);
            hoppers.push_back(&hopper);
        }
        for (auto _ : state) {
            engine.Step(1.0f / 60.0f);
        }
        int hops = 0;
        for (const StationHopper* hopper : hoppers) {
            hops += hopper->hops;
        }
        state.counters["hops"] = hops;
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_FourAgentsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
