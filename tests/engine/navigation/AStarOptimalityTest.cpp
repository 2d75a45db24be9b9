// A* path lengths against a plain Dijkstra over the same moves (8 neighbours, no diagonal past a
// blocked orthogonal neighbour), in exact step counts, on grids of different character.

#include "engine/navigation/AStar.h"
#include "tests/engine/navigation/GridPicture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <queue>
#include <string>
#include <vector>

namespace engine::nav {
namespace {

using test::Centre;

// A route's cost as straight and diagonal step counts, compared exactly through a + b*sqrt(2)
// with integers: a1 + b1*r < a2 + b2*r holds iff (a1 - a2) < (b2 - b1) * r.
struct StepCount {
    std::int64_t straight = 0;
    std::int64_t diagonal = 0;

    friend bool operator==(StepCount, StepCount) = default;
};

bool Shorter(StepCount a, StepCount b) {
    const std::int64_t da = a.straight - b.straight; // compare da with db * sqrt(2)
    const std::int64_t db = b.diagonal - a.diagonal;
    if (db >= 0) {
        return da < 0 || da * da < 2 * db * db;
    }
    return da < 0 && da * da > 2 * db * db;
}

constexpr StepCount unreached{std::int64_t{1} << 30, 0}; // longer than any route here; squares stay in range

bool MayStep(const GridGraph& graph, GridNode from, GridStep step) {
    const GridNode to{from.x + step.dx, from.z + step.dz};
    return graph.IsWalkable(to) &&
           (!step.IsDiagonal() || (graph.IsWalkable({to.x, from.z}) && graph.IsWalkable({from.x, to.z})));
}

// Dijkstra from one node: the shortest step count to every node (unreached where there is none).
std::vector<StepCount> Dijkstra(const GridGraph& graph, GridNode from) {
    std::vector<StepCount> best(static_cast<std::size_t>(graph.NodeCount()), unreached);
    using Item = std::pair<StepCount, int>;
    auto later = [](const Item& a, const Item& b) { return Shorter(b.first, a.first); };
    std::priority_queue<Item, std::vector<Item>, decltype(later)> frontier(later);
    best[graph.IndexOf(from)] = {};
    frontier.push({{}, graph.IndexOf(from)});
    while (!frontier.empty()) {
        const auto [cost, index] = frontier.top();
        frontier.pop();
        if (!(cost == best[index])) {
            continue;
        }
        const GridNode here = graph.NodeOfIndex(index);
        for (const GridStep step : gridSteps) {
            if (!MayStep(graph, here, step)) {
                continue;
            }
            const int next = graph.IndexOf({here.x + step.dx, here.z + step.dz});
            StepCount candidate = cost;
            ++(step.IsDiagonal() ? candidate.diagonal : candidate.straight);
            if (Shorter(candidate, best[next])) {
                best[next] = candidate;
                frontier.push({candidate, next});
            }
        }
    }
    return best;
}

// The steps of a path, checking each is a legal move.
StepCount StepsOf(const GridGraph& graph, const PathResult& path) {
    StepCount steps;
    for (std::size_t i = 1; i < path.nodes.size(); ++i) {
        const GridStep step{path.nodes[i].x - path.nodes[i - 1].x, path.nodes[i].z - path.nodes[i - 1].z};
        EXPECT_TRUE(MayStep(graph, path.nodes[i - 1], step)) << "illegal step " << i;
        ++(step.IsDiagonal() ? steps.diagonal : steps.straight);
    }
    return steps;
}

std::uint32_t Hash(int x, int z, std::uint32_t salt) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u ^ salt;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h;
}

GridGraph RandomGrid(int side, int blockedPercent, std::uint32_t salt) {
    GridGraph graph({0.0f, 0.0f, 0.0f}, side, side, 1.0f);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            graph.SetWalkable({x, z}, Hash(x, z, salt) % 100 >= static_cast<std::uint32_t>(blockedPercent));
        }
    }
    return graph;
}

// The same random layout built the way the game builds graphs: boxes scanned with a radius.
GridGraph ScannedRandomGrid(int side, int blockedPercent, std::uint32_t salt) {
    std::vector<Obstacle> boxes;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (Hash(x, z, salt) % 100 < static_cast<std::uint32_t>(blockedPercent)) {
                boxes.push_back({{x + 0.5f, 0.5f, z + 0.5f}, {0.4f, 0.5f, 0.4f}});
            }
        }
    }
    GridGraph graph({0.0f, 0.0f, 0.0f}, side, side, 1.0f);
    graph.Scan(boxes, 0.5f);
    return graph;
}

struct GridCase {
    const char* name;
    std::function<GridGraph()> make;
    bool hasUnreachablePairs;
};

class AStarOptimalityTest : public ::testing::TestWithParam<GridCase> {};

// Plans between many pairs of walkable nodes and checks each against Dijkstra.
void ExpectShortestPaths(const GridGraph& graph, bool hasUnreachablePairs) {
    PathFinder finder;
    PathResult path;
    int found = 0;
    int unreachable = 0;
    const bool small = graph.NodeCount() < 400; // small grids: every pair
    const int fromStride = small ? 1 : 13;
    const int toStride = small ? 1 : 17;
    for (int i = 0; i < graph.NodeCount(); i += fromStride) {
        const GridNode from = graph.NodeOfIndex(i);
        if (!graph.IsWalkable(from)) {
            continue;
        }
        const auto reference = Dijkstra(graph, from);
        for (int j = small ? 0 : 5; j < graph.NodeCount(); j += toStride) {
            const GridNode to = graph.NodeOfIndex(j);
            if (!graph.IsWalkable(to) || to == from) {
                continue;
            }
            finder.FindPath(graph, Centre(from.x, from.z), Centre(to.x, to.z), path);
            if (reference[j] == unreached) {
                EXPECT_EQ(path.status, PathStatus::Unreachable) << i << " -> " << j;
                ++unreachable;
                continue;
            }
            ASSERT_EQ(path.status, PathStatus::Found) << i << " -> " << j;
            const StepCount steps = StepsOf(graph, path);
            EXPECT_EQ(steps, reference[j])
                << i << " -> " << j << ": " << steps.straight << "+" << steps.diagonal << " vs "
                << reference[j].straight << "+" << reference[j].diagonal;
            ++found;
        }
    }
    EXPECT_GT(found, 50);
    EXPECT_EQ(unreachable > 0, hasUnreachablePairs);
}

// Each grid twice: as its cells were set, when runs are walked cell by cell, and once labelled,
// when they are looked up in the graph's jump distances.
TEST_P(AStarOptimalityTest, EveryPathIsAsShortAsDijkstrasAndUnreachableExactlyWhenItIs) {
    GridGraph graph = GetParam().make();
    {
        SCOPED_TRACE("as made");
        ExpectShortestPaths(graph, GetParam().hasUnreachablePairs);
    }
    graph.LabelRegions();
    SCOPED_TRACE("labelled");
    ExpectShortestPaths(graph, GetParam().hasUnreachablePairs);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, AStarOptimalityTest,
    ::testing::Values(GridCase{"open",
                               [] {
                                   return GridGraph({0.0f, 0.0f, 0.0f}, 40, 40, 1.0f);
                               },
                               false},
                      GridCase{"maze",
                               [] {
                                   // Walls on every other row with one gap each, alternating sides: one long
                                   // winding corridor.
                                   GridGraph graph({0.0f, 0.0f, 0.0f}, 31, 31, 1.0f);
                                   for (int z = 1; z < 31; z += 2) {
                                       for (int x = 0; x < 31; ++x) {
                                           const int gap = (z / 2) % 2 == 0 ? 30 : 0;
                                           graph.SetWalkable({x, z}, x == gap);
                                       }
                                   }
                                   return graph;
                               },
                               false},
                      GridCase{"corridors",
                               [] {
                                   // One-cell corridors that bend, fork and meet at a corner, with
                                   // dead ends: every turn of a straight run must be found.
                                   return test::GraphFromPicture({
                                       "####################",
                                       "#......#...........#",
                                       "#.####.#.#########.#",
                                       "#.#....#.#.......#.#",
                                       "#.#.####.#.#####.#.#",
                                       "#.#......#.#...#...#",
                                       "#.########.#.#.#####",
                                       "#..........#.#.....#",
                                       "############.#####.#",
                                       "#............#.....#",
                                       "####################",
                                   });
                               },
                               true},
                      GridCase{"diagonalWalls",
                               [] {
                                   // Staircase walls, some sealed at their corners and some with one-cell
                                   // gaps, across open ground: routes run along and through them.
                                   GridGraph graph({0.0f, 0.0f, 0.0f}, 24, 24, 1.0f);
                                   for (int i = 2; i < 20; ++i) {
                                       graph.SetWalkable({i, i}, i % 7 == 0);
                                       graph.SetWalkable({i + 1, i}, i % 7 == 0);
                                       graph.SetWalkable({23 - i, i}, i == 11);
                                   }
                                   return graph;
                               },
                               false},
                      GridCase{"random15", [] { return RandomGrid(40, 15, 1u); }, true},
                      GridCase{"random15Scanned", [] { return ScannedRandomGrid(40, 15, 2u); }, false},
                      GridCase{"random40", [] { return RandomGrid(40, 40, 3u); }, true},
                      GridCase{"random40Labelled",
                               [] {
                                   GridGraph graph = RandomGrid(40, 40, 3u);
                                   graph.LabelRegions();
                                   return graph;
                               },
                               true},
                      GridCase{"pocketsSealedAtCorners",
                               [] {
                                   // Diamond-shaped rings whose cells touch only at corners: closed to a
                                   // walker that may not cut corners, though open to one that could.
                                   return test::GraphFromPicture({
                                       "..........................",
                                       "....#...........#.........",
                                       "...#.#.........#.#........",
                                       "..#...#.......#...#.......",
                                       "...#.#.........#.#........",
                                       "....#...........#.........",
                                       "..........................",
                                       "..........#...............",
                                       ".........#.#.......#......",
                                       "..........#.......#.#.....",
                                       "...................#......",
                                       "..........................",
                                   });
                               },
                               true}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::nav
