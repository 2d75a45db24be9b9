/*
 * Pins down how a grid route becomes a short list of waypoints. Grids are drawn as text, where the
 * column is x, the row is z and '#' is blocked. PathFinder supplies the nodes, SmoothPath reduces
 * them to waypoints, and HasLineOfSight serves both as a subject of its own test and as the check
 * on each segment of a smoothed route. The exact start and goal stay separate from the nodes,
 * which matters when either lies on a blocked cell.
 */
#include "engine/navigation/PathSmoother.h"

#include "engine/navigation/AStar.h"
#include "tests/engine/navigation/GridPicture.h"

#include <gtest/gtest.h>

namespace engine::nav {
namespace {

using test::Centre;
using test::GraphFromPicture;

TEST(LineOfSightTest, FollowsEveryCellTheSegmentTouches) {
    const auto graph = GraphFromPicture({
        "......",
        "..#...",
        "...#..",
        "......",
    });
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
        bool clear;
        const char* why;
    };
    // The blocked cells are (2, 1) and (3, 2), which meet only at a corner. In the clipping case z
    // drops 0.16 per unit of x, from 1.16 at x = 2 to 1.0 at x = 3, so the line is inside (2, 1)
    // for that whole stretch although both its ends are in free cells.
    const Case cases[] = {
        {Centre(0, 0), Centre(5, 0), true, "along a free row"},
        {Centre(0, 3), Centre(5, 3), true, "along another free row"},
        {Centre(0, 1), Centre(5, 1), false, "through a blocked cell"},
        {Centre(2, 2), Centre(3, 1), false, "through the corner between two blocked cells"},
        {Centre(1, 3), Centre(4, 0), false, "a long diagonal through that corner"},
        {Centre(1, 1), Centre(2, 0), false, "through a corner with one blocked side"},
        {Centre(0, 2), Centre(2, 3), true, "through a corner with both sides free"},
        {{0.5f, 0.0f, 1.4f}, {5.5f, 0.0f, 0.6f}, false, "a long shallow line clipping (2, 1)"},
        {{0.5f, 0.0f, 0.4f}, {5.5f, 0.0f, 0.9f}, true, "a long shallow line staying in row 0"},
        {Centre(2, 1), Centre(2, 1), false, "a point on a blocked cell"},
        {{-1.0f, 0.0f, 0.5f}, Centre(3, 0), false, "from outside the grid"},
        {Centre(3, 0), {9.0f, 0.0f, 0.5f}, false, "to outside the grid"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasLineOfSight(graph, c.from, c.to), c.clear) << c.why;
        // The answer must not depend on which end the walk starts from, not even where the segment
        // meets a corner exactly.
        EXPECT_EQ(HasLineOfSight(graph, c.to, c.from), c.clear) << c.why << " (reversed)";
    }
}

// Plans and smooths a query, as an agent does.
std::vector<glm::vec3> SmoothRoute(const GridGraph& graph, glm::vec3 start, glm::vec3 goal) {
    const auto path = PathFinder().FindPath(graph, start, goal);
    // This can't be an ASSERT, because a fatal gtest assertion needs a function that returns void.
    EXPECT_TRUE(path.HasPath());
    return SmoothPath(graph, start, goal, path.nodes);
}

// Pairs each waypoint with the one before it. A route of fewer than two points passes without any
// check.
void ExpectEverySegmentClear(const GridGraph& graph, const std::vector<glm::vec3>& route) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        EXPECT_TRUE(HasLineOfSight(graph, route[i - 1], route[i])) << "segment " << i;
    }
}

TEST(PathSmootherTest, OpenGroundBecomesOneStraightSegment) {
    const auto graph = GraphFromPicture({"........", "........", "........", "........", "........"});
    const glm::vec3 start{0.2f, 0.0f, 0.3f};
    const glm::vec3 goal{7.9f, 0.0f, 2.6f}; // the grid path zigzags; the segment does not
    // Exact equality shows that the ends are the given positions and not the centres of their
    // cells.
    EXPECT_EQ(SmoothRoute(graph, start, goal), (std::vector<glm::vec3>{start, goal}));

    const glm::vec3 near{0.7f, 0.0f, 0.1f}; // same cell as the start
    EXPECT_EQ(SmoothPath(graph, start, near, std::vector<GridNode>{{0, 0}}),
              (std::vector<glm::vec3>{start, near}));
    // No nodes means no route, even though the line from start to goal is clear.
    EXPECT_TRUE(SmoothPath(graph, start, goal, {}).empty());
}

TEST(PathSmootherTest, KeepsTheTurnsAroundAnObstacle) {
    // A wall with its opening at the bottom: the route must bend at the opening.
    const auto graph = GraphFromPicture({
        "....#....",
        "....#....",
        "....#....",
        "....#....",
        ".........",
    });
    const glm::vec3 start{1.2f, 0.0f, 0.7f};
    const glm::vec3 goal{7.6f, 0.0f, 0.4f};
    const auto route = SmoothRoute(graph, start, goal);
    ASSERT_GE(route.size(), 3u);
    EXPECT_LE(route.size(), 4u) << "only the corners by the opening should remain";
    EXPECT_EQ(route.front(), start);
    EXPECT_EQ(route.back(), goal);
    // Confirms that the wall really blocks the direct line, so the turns are needed.
    EXPECT_FALSE(HasLineOfSight(graph, start, goal));
    ExpectEverySegmentClear(graph, route);
    // Visits only the inner waypoints. Writing i + 1 < size() avoids the unsigned wrap that size()
    // - 1 would have on an empty route.
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        EXPECT_EQ(graph.NodeAt(route[i])->z, 4) << "turn " << i << " should lie in the open row";
    }
}

TEST(PathSmootherTest, EndsAtTheSnappedNodeWhenTheGoalIsBlocked) {
    const auto graph = GraphFromPicture({
        "........",
        "........",
        "......##",
        "......##",
    });
    const glm::vec3 start = Centre(0, 0);
    const glm::vec3 goal{7.5f, 0.0f, 3.5f}; // inside the block; nearest walkable is (7, 1) or (5, 3)
    const auto path = PathFinder().FindPath(graph, start, goal);
    ASSERT_EQ(path.status, PathStatus::Found);
    const auto route = SmoothPath(graph, start, goal, path.nodes);
    // Two cells are equally near the goal, so the expected end is read from the path and not fixed
    // to either.
    EXPECT_EQ(route.back(), graph.WorldPosition(path.nodes.back()));
    EXPECT_TRUE(graph.IsWalkable(*graph.NodeAt(route.back())));
    ExpectEverySegmentClear(graph, route);
}

TEST(PathSmootherTest, LeavesABlockedStartThroughItsSnappedNode) {
    const auto graph = GraphFromPicture({
        "#.......",
        "........",
        "........",
    });
    const glm::vec3 start{0.2f, 0.0f, 0.2f}; // on the blocked cell (0, 0)
    const glm::vec3 goal = Centre(7, 2);
    const auto route = SmoothRoute(graph, start, goal);
    // At least the start, the snapped node and the goal; going straight from start to goal would
    // hide the blocked start.
    ASSERT_GE(route.size(), 3u);
    EXPECT_EQ(route[0], start);
    EXPECT_TRUE(graph.IsWalkable(*graph.NodeAt(route[1])));
    EXPECT_EQ(route.back(), goal);
    // The first segment is left out because it starts on a blocked cell, where line of sight is
    // false by definition.
    ExpectEverySegmentClear(graph, std::vector<glm::vec3>(route.begin() + 1, route.end()));
}

} // namespace
} // namespace engine::nav
