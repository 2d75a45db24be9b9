// Grid path finding cost on a 100 x 100 arena, 8-connected, 15% of the nodes blocked.
//
// Layout: node (x, z) is blocked when SplitMix64(x * 2^32 + z) % 100 < 15, a fixed hash so the
// layout is the same on every run and machine. The graph is built the way the game builds it:
// one box per blocked node (half extent 0.4 around the node centre, node size 1) scanned with an
// agent radius of 0.5. Neighbouring centres lie 0.6 from a box, so exactly the hashed nodes block.
//
// Queries: 2,000 (start, goal) pairs drawn among the walkable nodes by xorshift32 seeded with
// 2463534242 (start index, then goal index, modulo the walkable count). Some pairs land in
// cut-off pockets; the "unreachable" counter says how many. "per_query" is the mean time per query.

#include "engine/navigation/AStar.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathSmoother.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using engine::nav::GridGraph;
using engine::nav::GridNode;
using engine::nav::Obstacle;
using engine::nav::PathFinder;
using engine::nav::PathResult;
using engine::nav::PathStatus;

constexpr int kSide = 100;
constexpr int kQueryCount = 2000;
constexpr float kAgentRadius = 0.5f;

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

bool IsBlockedByLayout(int x, int z) {
    const std::uint64_t key = (static_cast<std::uint64_t>(x) << 32) | static_cast<std::uint64_t>(z);
    return SplitMix64(key) % 100 < 15;
}

std::vector<Obstacle> LayoutObstacles() {
    std::vector<Obstacle> obstacles;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            if (IsBlockedByLayout(x, z)) {
                obstacles.push_back({{x + 0.5f, 0.5f, z + 0.5f}, {0.4f, 0.5f, 0.4f}});
            }
        }
    }
    return obstacles;
}

GridGraph EmptyGraph() {
    return GridGraph({0.0f, 0.0f, 0.0f}, kSide, kSide, 1.0f);
}

GridGraph LayoutGraph() {
    GridGraph graph = EmptyGraph();
    graph.Scan(LayoutObstacles(), kAgentRadius);
    return graph;
}

struct Query {
    glm::vec3 start;
    glm::vec3 goal;
};

std::vector<Query> LayoutQueries(const GridGraph& graph) {
    std::vector<GridNode> walkable;
    for (int i = 0; i < graph.NodeCount(); ++i) {
        if (graph.IsWalkable(graph.NodeOfIndex(i))) {
            walkable.push_back(graph.NodeOfIndex(i));
        }
    }
    std::uint32_t state = 2463534242u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    std::vector<Query> queries;
    for (int i = 0; i < kQueryCount; ++i) {
        const GridNode from = walkable[next() % walkable.size()];
        const GridNode to = walkable[next() % walkable.size()];
        queries.push_back({graph.WorldPosition(from), graph.WorldPosition(to)});
    }
    return queries;
}

void ReportLayout(benchmark::State& state, const GridGraph& graph) {
    int blocked = 0;
    for (int i = 0; i < graph.NodeCount(); ++i) {
        blocked += graph.IsWalkable(graph.NodeOfIndex(i)) ? 0 : 1;
    }
    state.counters["blocked_pct"] = 100.0 * blocked / graph.NodeCount();
}

void BM_Scan(benchmark::State& state) {
    const auto obstacles = LayoutObstacles();
    GridGraph graph = EmptyGraph();
    for (auto _ : state) {
        graph.Scan(obstacles, kAgentRadius);
        benchmark::ClobberMemory();
    }
    state.counters["obstacles"] = static_cast<double>(obstacles.size());
    ReportLayout(state, graph);
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMicrosecond);

// Runs every query once per iteration; smooth also string-pulls each found path.
void RunQueries(benchmark::State& state, bool smooth) {
    const GridGraph graph = LayoutGraph();
    const auto queries = LayoutQueries(graph);
    PathFinder finder;
    PathResult result;
    std::vector<glm::vec3> smoothed;
    int unreachable = 0;
    int sameNode = 0;
    double expanded = 0.0;
    double waypoints = 0.0;
    for (auto _ : state) {
        unreachable = 0;
        sameNode = 0;
        expanded = 0.0;
        waypoints = 0.0;
        for (const Query& query : queries) {
            const PathStatus status = finder.FindPath(graph, query.start, query.goal, result);
            unreachable += status == PathStatus::Unreachable ? 1 : 0;
            sameNode += status == PathStatus::StartEqualsGoal ? 1 : 0;
            expanded += finder.LastExpandedCount();
            if (smooth && result.HasPath()) {
                engine::nav::SmoothPath(graph, query.start, query.goal, result.nodes, smoothed);
                waypoints += static_cast<double>(smoothed.size());
            }
            benchmark::DoNotOptimize(result.length);
        }
    }
    const int answered = kQueryCount - unreachable - sameNode;
    state.counters["per_query"] = benchmark::Counter(
        kQueryCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["unreachable"] = unreachable;
    state.counters["start_eq_goal"] = sameNode;
    state.counters["expanded_avg"] = expanded / kQueryCount;
    if (smooth) {
        state.counters["waypoints_avg"] = waypoints / answered;
    }
    ReportLayout(state, graph);
}

void BM_AStarQueries(benchmark::State& state) {
    RunQueries(state, false);
}
BENCHMARK(BM_AStarQueries)->Unit(benchmark::kMillisecond);

void BM_AStarQueriesSmoothed(benchmark::State& state) {
    RunQueries(state, true);
}
BENCHMARK(BM_AStarQueriesSmoothed)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
