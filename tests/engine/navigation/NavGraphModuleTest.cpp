/*
 * Checks that walkability in the graph changes only when Scan runs, and that Scan counts its calls
 * with or without a graph. SetGraph supplies the grid and a callback that Scan uses to fetch the
 * obstacles.
 */
#include "engine/navigation/NavGraphModule.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::nav::GridGraph;
using engine::nav::NavGraphModule;
using engine::nav::Obstacle;

TEST(NavGraphModuleTest, ScanReadsTheObstaclesAsTheyAreAtThatMoment) {
    testsupport::TempDir dir;
    engine::Engine engine({dir.Path(), 1, {}});
    auto& nav = engine.Module<NavGraphModule>();
    std::vector<Obstacle> obstacles{{glm::vec3(2.5f, 0, 2.5f), glm::vec3(0.4f)}};
    // The lambda captures the vector by reference, so the later clear() reaches the next Scan; the
    // vector must stay alive as long as scans run.
    nav.SetGraph(GridGraph(glm::vec3(0), 5, 5, 1.0f), 0.0f, [&] { return obstacles; });

    EXPECT_TRUE(nav.Graph()->IsWalkable({2, 2})) << "a graph is unscanned until the scene asks";
    nav.Scan();
    EXPECT_FALSE(nav.Graph()->IsWalkable({2, 2}));

    obstacles.clear();
    nav.Scan();
    EXPECT_TRUE(nav.Graph()->IsWalkable({2, 2}));
    EXPECT_EQ(nav.ScanCount(), 2u);
}

TEST(NavGraphModuleTest, ScanWithoutAGraphIsCountedAndHarmless) {
    testsupport::TempDir dir;
    engine::Engine engine({dir.Path(), 1, {}});
    auto& nav = engine.Module<NavGraphModule>();
    nav.Scan();
    EXPECT_EQ(nav.Graph(), nullptr);
    EXPECT_EQ(nav.ScanCount(), 1u);
}

} // namespace
