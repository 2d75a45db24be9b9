#include "engine/navigation/AStar.h"

#include "tests/engine/navigation/GridPicture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <queue>

namespace engine::nav {
namespace {

using test::Centre;
using test::GraphFromPicture;

constexpr float root2 = 1.41421356f;

// Checks what every returned path must satisfy: walkable nodes, 8-adjacent steps, no diagonal
// past a blocked orthogonal neighbour, waypoints at the node centres and the reported length.
void ExpectLegalPath(const GridGraph& graph, const PathResult& path) {
    ASSERT_EQ(path.waypoints.size(), path.nodes.size());
    float length = 0.0f;
    for (std::size_t i = 0; i < path.nodes.size(); ++i) {
        const GridNode node = path.nodes[i];
        EXPECT_TRUE(graph.IsWalkable(node)) << "node " << i;
        EXPECT_EQ(path.waypoints[i], graph.WorldPosition(node));
        if (i == 0) {
            continue;
        }
        const GridNode previous = path.nodes[i - 1];
        const int dx = node.x - previous.x;
        const int dz = node.z - previous.z;
        ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dz) <= 1 && (dx != 0 || dz != 0)) << "step " << i;
        if (dx != 0 && dz != 0) {
            EXPECT_TRUE(graph.IsWalkable({previous.x + dx, previous.z})) << "corner cut at step " << i;
            EXPECT_TRUE(graph.IsWalkable({previous.x, previous.z + dz})) << "corner cut at step " << i;
        }
        length += (dx != 0 && dz != 0) ? root2 : 1.0f;
    }
    EXPECT_NEAR(path.length, length * graph.NodeSize(), 1e-4f);
}

TEST(AStarTest, GoesAroundAWallByTheShortestWay) {
    // The wall in column 3 is open only in row 0, and (3, 0) can only be entered from the side,
    // since a diagonal into it would cut past (3, 1): 2 + sqrt(2) up to (2, 0), 2 across, and
    // 2 + sqrt(2) down to (5, 3).
    const auto graph = GraphFromPicture({
        ".......",
        "...#...",
        "...#...",
        "...#...",
        "...#...",
    });
    PathFinder finder;
    const auto path = finder.FindPath(graph, Centre(1, 3), Centre(5, 3));
    ASSERT_EQ(path.status, PathStatus::Found);
    ExpectLegalPath(graph, path);
    EXPECT_EQ(path.nodes.front(), (GridNode{1, 3}));
    EXPECT_EQ(path.nodes.back(), (GridNode{5, 3}));
    EXPECT_NEAR(path.length, 2.0f * (2.0f + root2) + 2.0f, 1e-4f);
}

TEST(AStarTest, FindsTheOctileDistanceInOpenSpace) {
    struct Case {
        GridNode from;
        GridNode to;
        float length;
    };
    const Case cases[] = {
        {{0, 0}, {4, 2}, 2.0f + 2.0f * root2},
        {{4, 4}, {0, 0}, 4.0f * root2},
        {{0, 3}, {4, 3}, 4.0f},
        {{2, 0}, {2, 4}, 4.0f},
    };
    const auto graph = GraphFromPicture({".....", ".....", ".....", ".....", "....."});
    PathFinder finder;
    for (const auto& c : cases) {
        const auto path = finder.FindPath(graph, Centre(c.from.x, c.from.z), Centre(c.to.x, c.to.z));
        ASSERT_EQ(path.status, PathStatus::Found);
        ExpectLegalPath(graph, path);
        EXPECT_NEAR(path.length, c.length, 1e-4f);
    }
}

// Reference shortest lengths from one node to every node, by plain Dijkstra with the same moves.
std::vector<float> ShortestLengthsFrom(const GridGraph& graph, GridNode from) {
    std::vector<float> best(graph.NodeCount(), std::numeric_limits<float>::infinity());
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> frontier;
    best[graph.IndexOf(from)] = 0.0f;
    frontier.push({0.0f, graph.IndexOf(from)});
    while (!frontier.empty()) {
        const auto [length, index] = frontier.top();
        frontier.pop();
        if (length > best[index]) {
            continue;
        }
        const GridNode here = graph.NodeOfIndex(index);
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const GridNode next{here.x + dx, here.z + dz};
                const bool diagonal = dx != 0 && dz != 0;
                if (!graph.IsWalkable(next) || (diagonal && !(graph.IsWalkable({next.x, here.z}) &&
                                                              graph.IsWalkable({here.x, next.z})))) {
                    continue;
                }
                const float candidate = length + (diagonal ? root2 : 1.0f);
                if (candidate < best[graph.IndexOf(next)]) {
                    best[graph.IndexOf(next)] = candidate;
                    frontier.push({candidate, graph.IndexOf(next)});
                }
            }
        }
    }
    return best;
}

TEST(AStarTest, MatchesAnExhaustiveSearchOnAClutteredGrid) {
    // About 30% of the nodes blocked by a hash of their coordinates: walls, pockets and islands.
    GridGraph graph({0.0f, 0.0f, 0.0f}, 16, 16, 1.0f);
    for (int z = 0; z < 16; ++z) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t hash =
                (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(z) * 19349663u);
            graph.SetWalkable({x, z}, (hash * 2654435761u) >> 22 >= 300);
        }
    }
    PathFinder finder;
    int found = 0;
    int unreachable = 0;
    for (int i = 0; i < graph.NodeCount(); i += 7) {
        const GridNode from = graph.NodeOfIndex(i);
        if (!graph.IsWalkable(from)) {
            continue;
        }
        const auto reference = ShortestLengthsFrom(graph, from);
        for (int j = 3; j < graph.NodeCount(); j += 11) {
            const GridNode to = graph.NodeOfIndex(j);
            if (!graph.IsWalkable(to) || to == from) {
                continue;
            }
            const auto path = finder.FindPath(graph, Centre(from.x, from.z), Centre(to.x, to.z));
            if (reference[j] == std::numeric_limits<float>::infinity()) {
                EXPECT_EQ(path.status, PathStatus::Unreachable) << i << " -> " << j;
                ++unreachable;
                continue;
            }
            ASSERT_EQ(path.status, PathStatus::Found) << i << " -> " << j;
            EXPECT_NEAR(path.length, reference[j], 1e-3f) << i << " -> " << j;
            ++found;
        }
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(unreachable, 0) << "the layout should include cut-off pockets";
}

TEST(AStarTest, ScalesTheLengthByTheNodeSize) {
    GridGraph graph({-2.0f, 1.0f, -2.0f}, 4, 4, 0.5f);
    const auto path = PathFinder().FindPath(graph, graph.WorldPosition({0, 0}), graph.WorldPosition({3, 1}));
    ASSERT_EQ(path.status, PathStatus::Found);
    EXPECT_NEAR(path.length, 0.5f * (2.0f + root2), 1e-4f);
    EXPECT_FLOAT_EQ(path.waypoints.back().y, 1.0f);
}

TEST(AStarTest, NeverSlipsBetweenCellsThatTouchAtACorner) {
    // A diagonal shortcut past one blocked neighbour is refused: (0,0) -> (1,1) takes 2 steps.
    const auto shortcut = GraphFromPicture({".#", ".."});
    const auto around = PathFinder().FindPath(shortcut, Centre(0, 0), Centre(1, 1));
    ASSERT_EQ(around.status, PathStatus::Found);
    EXPECT_NEAR(around.length, 2.0f, 1e-4f);

    // This wall's only opening is the diagonal (3, 2) -> (4, 1), between two blocked cells.
    const auto sealed = GraphFromPicture({
        "...#....",
        "...#....",
        "....#...",
        "....#...",
    });
    EXPECT_EQ(PathFinder().FindPath(sealed, Centre(0, 0), Centre(7, 3)).status, PathStatus::Unreachable);
}

TEST(AStarTest, ReportsAClosedRoomAsUnreachableBothWays) {
    const auto graph = GraphFromPicture({
        "........",
        ".#####..",
        ".#...#..",
        ".#...#..",
        ".#####..",
        "........",
    });
    PathFinder finder;
    for (const auto& [from, to] :
         {std::pair{Centre(0, 0), Centre(3, 3)}, std::pair{Centre(3, 2), Centre(7, 5)}}) {
        const auto path = finder.FindPath(graph, from, to);
        EXPECT_EQ(path.status, PathStatus::Unreachable);
        EXPECT_FALSE(path.HasPath());
        EXPECT_TRUE(path.waypoints.empty());
    }
}

// Region labels answer "unreachable" without a search; once a wall changes they are stale and
// must not deny the route the change opened.
TEST(AStarTest, LabelledRegionsNeverDenyARouteAWallChangeOpened) {
    auto graph = GraphFromPicture({
        "........",
        ".#####..",
        ".#...#..",
        ".#...#..",
        ".#####..",
        "........",
    });
    graph.LabelRegions();
    PathFinder finder;
    EXPECT_EQ(finder.FindPath(graph, Centre(0, 0), Centre(3, 3)).status, PathStatus::Unreachable);
    EXPECT_EQ(finder.LastExpandedCount(), 0);
    graph.SetWalkable({3, 1}, true);
    EXPECT_EQ(finder.FindPath(graph, Centre(0, 0), Centre(3, 3)).status, PathStatus::Found);
    graph.SetWalkable({3, 1}, false);
    graph.LabelRegions();
    EXPECT_EQ(finder.FindPath(graph, Centre(0, 0), Centre(3, 3)).status, PathStatus::Unreachable);
}

TEST(AStarTest, MovesAStartOrGoalOnABlockedCellToTheNearestWalkableNode) {
    const auto graph = GraphFromPicture({
        "......",
        "..###.",
        "..###.",
        "......",
    });
    PathFinder finder;
    // The goal near the left edge of (3, 1) is nearer to (3, 0) above than to (1, 1) beside it;
    // the start near the right edge of (4, 2) is nearest to (5, 2).
    const auto path = finder.FindPath(graph, {4.9f, 0.0f, 2.5f}, {3.1f, 0.0f, 1.5f});
    ASSERT_EQ(path.status, PathStatus::Found);
    ExpectLegalPath(graph, path);
    EXPECT_EQ(path.nodes.front(), (GridNode{5, 2}));
    EXPECT_EQ(path.nodes.back(), (GridNode{3, 0}));

    // With nothing walkable in reach the query cannot be answered.
    const auto solid = GraphFromPicture({"#####", "#####", "#####", "#####", "....."});
    EXPECT_EQ(PathFinder(1).FindPath(solid, Centre(2, 1), Centre(2, 4)).status, PathStatus::Unreachable);
    EXPECT_EQ(PathFinder(3).FindPath(solid, Centre(2, 1), Centre(2, 4)).status, PathStatus::StartEqualsGoal);
}

TEST(AStarTest, AnswersTrivialQueriesWithoutSearching) {
    const auto graph = GraphFromPicture({"...", ".#.", "..."});
    PathFinder finder;
    const auto same = finder.FindPath(graph, {0.1f, 0.0f, 0.2f}, {0.9f, 5.0f, 0.8f});
    EXPECT_EQ(same.status, PathStatus::StartEqualsGoal);
    EXPECT_EQ(same.nodes, (std::vector<GridNode>{{0, 0}}));
    EXPECT_EQ(same.waypoints.size(), 1u);

    EXPECT_EQ(finder.FindPath(graph, {-0.1f, 0.0f, 1.0f}, Centre(2, 2)).status, PathStatus::OutsideGraph);
    EXPECT_EQ(finder.FindPath(graph, Centre(0, 0), {1.0f, 0.0f, 3.0f}).status, PathStatus::OutsideGraph);
}

TEST(AStarTest, GivesTheSamePathForTheSameQueryWhateverCameBefore) {
    // Open ground with a few pillars has many equally short routes; tie-breaking must pick one.
    const auto graph = GraphFromPicture({
        "..........",
        "..#....#..",
        "..........",
        ".....#....",
        "..#.......",
        "..........",
        "......#...",
        "..........",
    });
    const glm::vec3 from = Centre(0, 7);
    const glm::vec3 to = Centre(9, 0);
    const auto first = PathFinder().FindPath(graph, from, to);
    ASSERT_EQ(first.status, PathStatus::Found);

    // The same finder after unrelated queries, on this graph and on a larger one.
    PathFinder reused;
    const GridGraph large({0.0f, 0.0f, 0.0f}, 30, 30, 1.0f);
    (void)reused.FindPath(large, Centre(0, 0), Centre(29, 29));
    (void)reused.FindPath(graph, Centre(9, 7), Centre(0, 0));
    (void)reused.FindPath(graph, Centre(0, 0), Centre(2, 1)); // blocked goal, snapped
    PathResult again;
    again.nodes.assign(5, GridNode{7, 7}); // stale content must be replaced
    reused.FindPath(graph, from, to, again);
    ASSERT_EQ(again.status, PathStatus::Found);
    EXPECT_EQ(again.nodes, first.nodes);
    EXPECT_EQ(again.waypoints, first.waypoints);
    EXPECT_EQ(again.length, first.length);
}

} // namespace
} // namespace engine::nav
