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
//
// Any map: --grid=FILE (one row of 0/1 per line, 1 blocked; line z is row z, character x column
// x) with --pairs=FILE (one query per line: "x1 z1 x2 z2", node coordinates) adds
// BM_AStarFromFiles, which runs those queries on that grid and prints the totals of straight and
// diagonal steps and the number of unreachable pairs.

#include "engine/navigation/AStar.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathSmoother.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::nav::GridGraph;
using engine::nav::GridNode;
using engine::nav::Obstacle;
using engine::nav::PathFinder;
using engine::nav::PathResult;
using engine::nav::PathStatus;

constexpr int side = 100;
constexpr int queryCount = 2000;
constexpr float agentRadius = 0.5f;

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Puts x in the high 32 bits and z in the low ones, so (1, 0) and (0, 1) get different keys:
// 4294967296 and 1. Both must be non-negative, as a negative z would sign-extend over the half
// that holds x.
bool IsBlockedByLayout(int x, int z) {
    const std::uint64_t key = (static_cast<std::uint64_t>(x) << 32) | static_cast<std::uint64_t>(z);
    return SplitMix64(key) % 100 < 15;
}

std::vector<Obstacle> LayoutObstacles() {
    std::vector<Obstacle> obstacles;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (IsBlockedByLayout(x, z)) {
                // For x = 3 the box is centred on 3.5 and spans 3.1 to 3.9; the next centre, 4.5,
                // is 0.6 away and so outside the agent radius.
                obstacles.push_back({{x + 0.5f, 0.5f, z + 0.5f}, {0.4f, 0.5f, 0.4f}});
            }
        }
    }
    return obstacles;
}

GridGraph EmptyGraph() {
    return GridGraph({0.0f, 0.0f, 0.0f}, side, side, 1.0f);
}

GridGraph LayoutGraph() {
    GridGraph graph = EmptyGraph();
    graph.Scan(LayoutObstacles(), agentRadius);
    return graph;
}

// Holds world positions and not nodes, because that is what FindPath and SmoothPath take.
struct Query {
    glm::vec3 start;
    glm::vec3 goal;
};

// The draws index the walkable list, so the pairs depend on the layout and on the order of
// NodeOfIndex: changing either changes every result. At least one node must be walkable, or the
// modulo divides by zero. A pair may repeat or have the same node twice; such pairs are kept and
// RunQueries counts the latter.
std::vector<Query> LayoutQueries(const GridGraph& graph) {
    std::vector<GridNode> walkable;
    for (int i = 0; i < graph.NodeCount(); ++i) {
        if (graph.IsWalkable(graph.NodeOfIndex(i))) {
            walkable.push_back(graph.NodeOfIndex(i));
        }
    }
    // Must not start at 0: shifts and xors of zero give zero, and the generator would stay there.
    std::uint32_t state = 2463534242u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    std::vector<Query> queries;
    for (int i = 0; i < queryCount; ++i) {
        // Start and goal are drawn in separate statements to fix which draw goes to which;
        // swapping them gives other queries.
        const GridNode from = walkable[next() % walkable.size()];
        const GridNode to = walkable[next() % walkable.size()];
        queries.push_back({graph.WorldPosition(from), graph.WorldPosition(to)});
    }
    return queries;
}

// Counts on the scanned graph and not on the obstacle list, so the figure shows what the scan
// really blocked. With 1,500 of 10,000 nodes blocked it reports 15.
void ReportLayout(benchmark::State& state, const GridGraph& graph) {
    int blocked = 0;
    for (int i = 0; i < graph.NodeCount(); ++i) {
        blocked += graph.IsWalkable(graph.NodeOfIndex(i)) ? 0 : 1;
    }
    state.counters["blocked_pct"] = 100.0 * blocked / graph.NodeCount();
}

void BM_Scan(benchmark::State& state) {
    // Built before the timed loop, so only the scan itself is measured.
    const auto obstacles = LayoutObstacles();
    GridGraph graph = EmptyGraph();
    for (auto _ : state) {
        graph.Scan(obstacles, agentRadius);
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
    // Shared by all queries and iterations, so constructing them is not part of the measured time.
    PathFinder finder;
    PathResult result;
    std::vector<glm::vec3> smoothed;
    int unreachable = 0;
    int sameNode = 0;
    double expanded = 0.0;
    double waypoints = 0.0;
    for (auto _ : state) {
        // Starts each iteration from zero so that the counters describe one pass over the queries;
        // otherwise three iterations would report three times the unreachable pairs.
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
            // Makes the result count as used, so the optimiser cannot drop the search.
            benchmark::DoNotOptimize(result.length);
        }
    }
    // Only pairs with two different, connected nodes count towards the mean number of waypoints.
    // With 40 unreachable and 1 same-node pair, the divisor is 1,959.
    const int answered = queryCount - unreachable - sameNode;
    // The flags multiply the count by the iterations, divide by the time and invert, which leaves
    // the time per query: an iteration of 10 ms over 2,000 queries reports 5 us.
    state.counters["per_query"] = benchmark::Counter(
        queryCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["unreachable"] = unreachable;
    state.counters["start_eq_goal"] = sameNode;
    // Averaged over all queries, unreachable and same-node ones included, unlike the waypoint mean
    // below.
    state.counters["expanded_avg"] = expanded / queryCount;
    if (smooth) {
        state.counters["waypoints_avg"] = waypoints / answered;
    }
    ReportLayout(state, graph);
}

void BM_AStarQueries(benchmark::State& state) {
    RunQueries(state, false);
}
BENCHMARK(BM_AStarQueries)->Unit(benchmark::kMillisecond);

// Runs the same graph and pairs as BM_AStarQueries, so the difference between the two per_query
// values is roughly the cost of smoothing.
void BM_AStarQueriesSmoothed(benchmark::State& state) {
    RunQueries(state, true);
}
BENCHMARK(BM_AStarQueriesSmoothed)->Unit(benchmark::kMillisecond);

// Throws std::runtime_error on an unreadable file, a foreign character, uneven rows or no rows at
// all; main turns that into an exit code. The rows kept become z = 0, 1, 2 and so on, so a blank
// line takes up no z.
GridGraph ReadGrid(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the grid file " + path);
    }
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        // Files with CRLF line ends leave a '\r' behind getline. It has to go before the checks
        // below, or the row would be refused for a character other than 0 and 1.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        if (line.find_first_not_of("01") != std::string::npos) {
            throw std::runtime_error(path + " line " + std::to_string(rows.size() + 1) +
                                     ": only 0 and 1 allowed");
        }
        // Equal lengths keep the lookup by row and column below in bounds, since the width comes
        // from the first row alone.
        if (!rows.empty() && line.size() != rows.front().size()) {
            throw std::runtime_error(path + " line " + std::to_string(rows.size() + 1) +
                                     ": rows differ in length");
        }
        rows.push_back(line);
    }
    if (rows.empty()) {
        throw std::runtime_error(path + ": no rows");
    }
    GridGraph graph({0.0f, 0.0f, 0.0f}, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                    1.0f);
    // The rows "001" and "000" give a graph 3 wide and 2 deep in which only node (2, 0) is
    // blocked.
    for (int z = 0; z < graph.Depth(); ++z) {
        for (int x = 0; x < graph.Width(); ++x) {
            graph.SetWalkable({x, z}, rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] == '0');
        }
    }
    // This graph is filled node by node and not by Scan, so the labelling is called here, after
    // the last node is set.
    graph.LabelRegions();
    return graph;
}

// Keeps the pairs in file order, duplicates included. Needs the finished graph, both for the
// bounds check and to turn nodes into positions. A blocked node is accepted here and left to
// FindPath.
std::vector<Query> ReadPairs(const std::string& path, const GridGraph& graph) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the pairs file " + path);
    }
    std::vector<Query> queries;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so the number in a message matches the line in
        // the file.
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::istringstream fields(line);
        GridNode from;
        GridNode to;
        std::string rest;
        // Too few numbers fail the first part; the second refuses anything after the fourth, so "1
        // 2 3 4 5" is an error. A trailing '\r' is whitespace and does no harm.
        if (!(fields >> from.x >> from.z >> to.x >> to.z) || (fields >> rest)) {
            throw std::runtime_error(path + " line " + std::to_string(lineNumber) +
                                     ": expected \"x1 z1 x2 z2\"");
        }
        if (!graph.Contains(from) || !graph.Contains(to)) {
            throw std::runtime_error(path + " line " + std::to_string(lineNumber) +
                                     ": a node outside the grid");
        }
        queries.push_back({graph.WorldPosition(from), graph.WorldPosition(to)});
    }
    return queries;
}

struct StepTotals {
    long long straight = 0;
    long long diagonal = 0;
    int unreachable = 0;
};

// A step is diagonal when both x and z change: (0,0), (1,1), (2,1) gives one diagonal and one
// straight. Starting at index 1 makes an empty or one-node path count zero steps.
StepTotals CountSteps(const PathResult& result, PathStatus status) {
    StepTotals totals;
    totals.unreachable = status == PathStatus::Unreachable ? 1 : 0;
    for (std::size_t i = 1; i < result.nodes.size(); ++i) {
        const bool diagonal =
            result.nodes[i].x != result.nodes[i - 1].x && result.nodes[i].z != result.nodes[i - 1].z;
        ++(diagonal ? totals.diagonal : totals.straight);
    }
    return totals;
}

void RunFileQueries(benchmark::State& state, const GridGraph& graph, const std::vector<Query>& queries) {
    PathFinder finder;
    PathResult result;
    StepTotals totals;
    for (auto _ : state) {
        totals = {};
        for (const Query& query : queries) {
            // CountSteps takes result by reference and its body runs only after FindPath has
            // filled it, so it sees the new path whichever argument is evaluated first. Taking it
            // by value could count the previous query's path. The counting is inside the timed
            // loop.
            const StepTotals one =
                CountSteps(result, finder.FindPath(graph, query.start, query.goal, result));
            totals.straight += one.straight;
            totals.diagonal += one.diagonal;
            totals.unreachable += one.unreachable;
        }
    }
    state.counters["per_query"] =
        benchmark::Counter(static_cast<double>(queries.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["straight_steps"] = static_cast<double>(totals.straight);
    state.counters["diagonal_steps"] = static_cast<double>(totals.diagonal);
    state.counters["unreachable"] = totals.unreachable;
    // The totals are those of the last iteration. The library may call this function several times
    // while it settles the iteration count, so the line can appear more than once.
    std::printf("%zu pairs: %lld straight steps, %lld diagonal steps, %d unreachable\n", queries.size(),
                totals.straight, totals.diagonal, totals.unreachable);
}

// Takes --grid=FILE and --pairs=FILE out of the arguments; empty when not given.
std::string TakeOption(int& argc, char** argv, std::string_view name) {
    std::string value;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        // Index 0, the program name, stays in place. The '=' must follow the name directly, so
        // "--grid=a.txt" yields "a.txt" while "--gridsize=3" is left for the library. If an option
        // is repeated, the last one wins.
        if (i > 0 && arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
            value = std::string(arg.substr(name.size() + 1));
        } else {
            // Closes the gaps in place; kept is at most i, so no argument is overwritten before it
            // has been looked at.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    // Both options must be out of argv before the library parses it, or
    // ReportUnrecognizedArguments would refuse them.
    const std::string gridFile = TakeOption(argc, argv, "--grid");
    const std::string pairsFile = TakeOption(argc, argv, "--pairs");
    if (gridFile.empty() != pairsFile.empty()) {
        std::fprintf(stderr, "--grid and --pairs go together\n");
        return 2;
    }
    // A placeholder until ReadGrid replaces it; declared out here because the benchmark registered
    // below refers to it while it runs.
    GridGraph fileGraph = EmptyGraph();
    std::vector<Query> fileQueries;
    if (!gridFile.empty()) {
        try {
            fileGraph = ReadGrid(gridFile);
            fileQueries = ReadPairs(pairsFile, fileGraph);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 2;
        }
        // The lambda captures by reference, so the graph and queries must live until
        // RunSpecifiedBenchmarks returns, and the registration has to come before that call.
        benchmark::RegisterBenchmark("BM_AStarFromFiles", [&](benchmark::State& state) {
            RunFileQueries(state, fileGraph, fileQueries);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows; whatever is left besides the program name is an error
    // and ends with code 1, against 2 for bad files or options.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
