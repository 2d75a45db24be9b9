#include "engine/navigation/GridGraph.h"

#include "tests/engine/navigation/GridPicture.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace engine::nav {
namespace {

using test::Centre;
using test::GraphFromPicture;
using test::PictureOf;

TEST(GridGraphTest, RejectsEmptyOrDegenerateGrids) {
    EXPECT_THROW(GridGraph({}, 0, 4, 1.0f), std::invalid_argument);
    EXPECT_THROW(GridGraph({}, 4, -1, 1.0f), std::invalid_argument);
    EXPECT_THROW(GridGraph({}, 4, 4, 0.0f), std::invalid_argument);
}

// An offset, non-unit grid so that mistakes with the origin or the node size show.
class OffsetGridTest : public ::testing::Test {
protected:
    GridGraph graph{{10.0f, 2.0f, -4.0f}, 6, 4, 0.5f}; // covers x in [10, 13), z in [-4, -2)
};

TEST_F(OffsetGridTest, MapsWorldPointsToNodesAndBack) {
    struct Case {
        glm::vec3 world;
        std::optional<GridNode> node;
    };
    const Case cases[] = {
        {{10.0f, 0.0f, -4.0f}, GridNode{0, 0}},    // the near corner belongs to the grid
        {{10.49f, 99.0f, -3.51f}, GridNode{0, 0}}, // height plays no part
        {{10.5f, 0.0f, -3.5f}, GridNode{1, 1}},    // a boundary belongs to the next node
        {{12.99f, 0.0f, -2.01f}, GridNode{5, 3}},
        {{13.0f, 0.0f, -3.0f}, std::nullopt}, // the far edge is outside
        {{9.99f, 0.0f, -3.0f}, std::nullopt},
        {{11.0f, 0.0f, -2.0f}, std::nullopt},
        {{11.0f, 0.0f, -4.01f}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graph.NodeAt(c.world), c.node) << c.world.x << ", " << c.world.z;
    }
    const glm::vec3 centre = graph.WorldPosition({5, 3});
    EXPECT_FLOAT_EQ(centre.x, 12.75f);
    EXPECT_FLOAT_EQ(centre.y, 2.0f);
    EXPECT_FLOAT_EQ(centre.z, -2.25f);
    EXPECT_EQ(graph.NodeAt(centre), (GridNode{5, 3}));
}

TEST_F(OffsetGridTest, VersionGrowsOnlyWhenWalkabilityChanges) {
    const auto start = graph.Version();
    graph.SetWalkable({2, 1}, true);  // already walkable
    graph.SetWalkable({6, 0}, false); // outside: ignored
    EXPECT_EQ(graph.Version(), start);
    EXPECT_FALSE(graph.IsWalkable({6, 0}));
    EXPECT_FALSE(graph.IsWalkable({-1, 0}));

    graph.SetWalkable({2, 1}, false);
    EXPECT_FALSE(graph.IsWalkable({2, 1}));
    EXPECT_GT(graph.Version(), start);

    const auto beforeScans = graph.Version();
    graph.Scan({}, 0.0f);
    EXPECT_TRUE(graph.IsWalkable({2, 1})) << "a scan starts from an empty grid";
    EXPECT_EQ(graph.Version(), beforeScans + 1);
    graph.Scan({}, 0.0f);
    EXPECT_EQ(graph.Version(), beforeScans + 2) << "every scan counts, even an identical one";
}

TEST(GridGraphNearestTest, ReturnsTheCellItselfWhenWalkable) {
    const auto graph = GraphFromPicture({"...", "...", "..."});
    EXPECT_EQ(graph.NearestWalkable({1.9f, 0.0f, 1.1f}), (GridNode{1, 1}));
}

TEST(GridGraphNearestTest, PicksTheNearestCentreEvenOnAFartherRing) {
    // The point sits at the right edge of the blocked cell (3, 2). The only walkable node on
    // the first ring is (2, 1), 1.79 away; (5, 2) on the second ring is only 1.51 away.
    const auto graph = GraphFromPicture({
        ".......",
        "...##..",
        "..###..",
        "..###..",
        ".......",
    });
    EXPECT_EQ(graph.NearestWalkable({3.99f, 0.0f, 2.5f}), (GridNode{5, 2}));
}

TEST(GridGraphNearestTest, GivesUpOutsideTheGridOrBeyondTheRingLimit) {
    const auto graph = GraphFromPicture({
        "#####.",
        "#####.",
        "#####.",
    });
    EXPECT_EQ(graph.NearestWalkable(Centre(1, 1), 4), (GridNode{5, 1}));
    EXPECT_EQ(graph.NearestWalkable(Centre(1, 1), 3), std::nullopt);
    EXPECT_EQ(graph.NearestWalkable({-0.5f, 0.0f, 1.0f}), std::nullopt);
}

TEST(GridGraphScanTest, BlocksCentresWithinTheRadiusOfTheFootprint) {
    // The box covers x and z in [3, 5]; node centres lie at n + 0.5.
    const Obstacle box{{4.0f, 0.0f, 4.0f}, {1.0f, 5.0f, 1.0f}};
    GridGraph graph({0.0f, 0.0f, 0.0f}, 8, 8, 1.0f);
    struct Case {
        float radius;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {0.0f,
         {"........", "........", "........", "...##...", "...##...", "........", "........", "........"}},
        // Side neighbours are 0.5 from the footprint (the rule is inclusive), corner ones 0.71.
        {0.5f,
         {"........", "........", "...##...", "..####..", "..####..", "...##...", "........", "........"}},
        {0.6f,
         {"........", "........", "...##...", "..####..", "..####..", "...##...", "........", "........"}},
        {0.75f,
         {"........", "........", "..####..", "..####..", "..####..", "..####..", "........", "........"}},
        {-1.0f,
         {"........", "........", "........", "...##...", "...##...", "........", "........", "........"}},
    };
    for (const auto& c : cases) {
        graph.Scan(std::span(&box, 1), c.radius);
        EXPECT_EQ(PictureOf(graph), c.picture) << "radius " << c.radius;
    }
}

TEST(GridGraphScanTest, CombinesObstaclesAndClipsThemToTheGrid) {
    const Obstacle obstacles[] = {
        {{-3.0f, 0.0f, 1.0f}, {3.2f, 1.0f, 0.4f}}, // mostly off the left edge
        {{4.5f, 7.0f, 2.5f}, {0.2f, 1.0f, 10.0f}}, // a thin wall through the whole depth
        {{1e30f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, // far away
        {{2.0f, 0.0f, 2.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f}}, // malformed
    };
    GridGraph graph({0.0f, 0.0f, 0.0f}, 6, 4, 1.0f);
    graph.Scan(obstacles, 0.0f);
    EXPECT_EQ(PictureOf(graph), (std::vector<std::string>{"....#.", "....#.", "....#.", "....#."}));
    graph.Scan(obstacles, 1.0f);
    EXPECT_EQ(PictureOf(graph), (std::vector<std::string>{"#..###", "#..###", "...###", "...###"}));
}

} // namespace
} // namespace engine::nav
