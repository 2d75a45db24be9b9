// The wall depth the headless player reports keeps what it read from the walls between frames;
// every change that can alter the depth must still reach the next question, which must answer
// what a fresh look at the physics world's walls gives.

#include "game/bot/WallDepthGauge.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Separation.h"
#include "support/TempDir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::physics::Capsule;

// A capsule standing at the origin, 1 unit high and 0.5 in radius.
const Capsule capsule{{0.0f, 0.5f, 0.0f}, {0.0f, 1.5f, 0.0f}, 0.5f};

// A wall box reaching 0.2 into the capsule from +x, on a holder; a second wall far away, and a
// plain box (not on the wall layer) overlapping the capsule deeply from -x.
struct WallScene {
    explicit WallScene(engine::Engine& engine)
        : wallLayer(engine.Module<engine::PhysicsWorld>().Layers().Register("Wall")),
          holder(engine.CreateGameObject("holder")), wall(engine.CreateGameObject("wall", &holder.transform)),
          far(engine.CreateGameObject("far")), plain(engine.CreateGameObject("plain")) {
        holder.transform.SetLocalPosition({0.8f, 1.0f, 0.0f});
        wall.layer = wallLayer;
        wallBox = &wall.AddComponent<BoxCollider>();
        wallBox->size = {1.0f, 2.0f, 2.0f}; // its near face at x = 0.3
        far.layer = wallLayer;
        far.transform.SetLocalPosition({20.0f, 1.0f, 0.0f});
        farBox = &far.AddComponent<BoxCollider>();
        plain.transform.SetLocalPosition({-0.5f, 1.0f, 0.0f});
        plainBox = &plain.AddComponent<BoxCollider>();
    }
    // Members are initialised in the order declared here, whatever the constructor lists: holder
    // must stay above wall, whose initialiser takes holder's transform as its parent.
    int wallLayer;
    GameObject& holder;
    GameObject& wall;
    GameObject& far;
    GameObject& plain;
    BoxCollider* wallBox = nullptr;
    BoxCollider* farBox = nullptr;
    BoxCollider* plainBox = nullptr;
};

// The depth as the physics world holds its walls now, without anything kept.
float FreshDepth(engine::Engine& engine) {
    auto& world = engine.Module<engine::PhysicsWorld>();
    float depth = 0.0f;
    for (const auto& handle : world.Colliders(world.Layers().MaskOf({"Wall"}))) {
        if (const engine::Collider* collider = handle.Get(); collider && !collider->isTrigger) {
            // The separation distance is negative when the shapes overlap, so its negation is the
            // depth, and starting from 0 keeps walls clear of the capsule from counting. In the
            // starting scene the capsule reaches x = 0.5 and the wall begins at x = 0.3, which
            // gives 0.2.
            depth = std::max(depth, -engine::physics::SeparationOf(capsule, collider->WorldShape()).distance);
        }
    }
    return depth;
}

struct Change {
    std::string name;
    std::function<void(engine::Engine&, WallScene&)> apply;
    bool touchesAfter; // whether the capsule is then inside a wall
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in Change's
// namespace; failure messages then show the case name instead of the struct's raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class WallDepthGaugeTest : public testing::TestWithParam<Change> {
protected:
    // Declared before the engine, which takes its path: it is built first and destroyed last.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_P(WallDepthGaugeTest, AnswersAsAFreshLookAfterTheChange) {
    WallScene scene(engine);
    WallDepthGauge gauge;
    // The first question makes the gauge read the walls; without it nothing would be kept yet when
    // the change comes, and the case could not show stale data. The tolerance covers rounding in
    // 0.5 - 0.3, while the comparisons with FreshDepth are exact.
    ASSERT_NEAR(gauge.DepthOf(engine, capsule), 0.2f, 1e-5f);
    ASSERT_EQ(gauge.DepthOf(engine, capsule), FreshDepth(engine)); // asked again, unchanged

    // A change may destroy objects that scene refers to, so nothing after this call reads scene.
    GetParam().apply(engine, scene);

    const float depth = gauge.DepthOf(engine, capsule);
    EXPECT_EQ(depth, FreshDepth(engine));
    EXPECT_EQ(depth > 0.0f, GetParam().touchesAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WallDepthGaugeTest,
    testing::Values(
        Change{"nothing", [](engine::Engine&, WallScene&) {}, true},
        Change{"wallMovesCloser",
               [](engine::Engine&, WallScene& s) {
                   // The position is local to the holder: centre x = 0.8 - 0.1 = 0.7, near face at
                   // 0.2, depth 0.3.
                   s.wall.transform.SetLocalPosition({-0.1f, 0.0f, 0.0f});
               },
               true},
        Change{"wallMovesAway",
               [](engine::Engine&, WallScene& s) {
                   s.wall.transform.SetLocalPosition({2.0f, 0.0f, 0.0f});
               },
               false},
        Change{"holderMoves",
               [](engine::Engine&, WallScene& s) {
                   // Only the parent moves and the wall's own transform stays the same: near face
                   // at 0.6 - 0.5 = 0.1, depth 0.4.
                   s.holder.transform.SetLocalPosition({0.6f, 1.0f, 0.0f});
               },
               true},
        Change{"holderTurns",
               [](engine::Engine&, WallScene& s) {
                   // The quarter turn swaps the wall's x extent of 1 with its z extent of 2 about
                   // the centre at x = 0.8, so the near face goes from 0.3 to -0.2, past the
                   // capsule's axis.
                   s.holder.transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
               },
               true},
        Change{"wallGrows",
               [](engine::Engine&, WallScene& s) {
                   // Half of 1.4 is 0.7, so the near face comes to 0.8 - 0.7 = 0.1 although no
                   // transform changes.
                   s.wallBox->size = {1.4f, 2.0f, 2.0f};
               },
               true},
        Change{"wallCentreShifts",
               [](engine::Engine&, WallScene& s) {
                   // The offset puts the box's centre at x = 3.8 and its near face at 3.3, well
                   // clear of the capsule.
                   s.wallBox->center = {3.0f, 0.0f, 0.0f};
               },
               false},
        Change{"wallBecomesATrigger", [](engine::Engine&, WallScene& s) { s.wallBox->isTrigger = true; },
               false},
        Change{"wallLeavesTheLayer", [](engine::Engine&, WallScene& s) { s.wall.layer = 0; }, false},
        Change{"wallLayerRemoved",
               [](engine::Engine& e, WallScene&) {
                   (void)e.Module<engine::PhysicsWorld>().Layers().Unregister("Wall");
               },
               false},
        Change{"plainBoxJoinsTheLayer", [](engine::Engine&, WallScene& s) { s.plain.layer = s.wallLayer; },
               true},
        Change{"colliderDisabled", [](engine::Engine&, WallScene& s) { s.wallBox->SetEnabled(false); },
               false},
        Change{"wallDeactivated", [](engine::Engine&, WallScene& s) { s.wall.SetActive(false); }, false},
        Change{"holderDeactivated", [](engine::Engine&, WallScene& s) { s.holder.SetActive(false); }, false},
        Change{"wallDestroyed",
               [](engine::Engine& e, WallScene& s) {
                   e.Destroy(s.wall);
                   // The step completes the destruction. The cases named ThisFrame leave it out
                   // and still expect contact, because the physics world holds the wall until
                   // then.
                   e.Step(1.0f / 60.0f);
               },
               false},
        Change{"wallColliderDestroyedThisFrame",
               [](engine::Engine& e, WallScene& s) { e.Destroy(*s.wallBox); }, true},
        Change{"wallObjectDestroyedThisFrame", [](engine::Engine& e, WallScene& s) { e.Destroy(s.wall); },
               true},
        Change{"wallColliderDestroyedThenDisabled",
               [](engine::Engine& e, WallScene& s) {
                   e.Destroy(*s.wallBox);
                   // Deactivating takes effect at once, even for a collider already marked for
                   // destruction, so contact ends without a step.
                   s.wall.SetActive(false);
               },
               false},
        Change{"farWallBroughtIn",
               [](engine::Engine&, WallScene& s) {
                   // This wall was 20 units away at the first question, so a gauge that kept only
                   // the walls near the capsule would miss it.
                   s.far.transform.SetLocalPosition({-0.7f, 1.0f, 0.0f});
               },
               true},
        Change{"newWallAdded",
               [](engine::Engine& e, WallScene& s) {
                   // The original wall is switched off first, so that a depth above 0 can come
                   // only from the new box.
                   s.wall.SetActive(false);
                   GameObject& added = e.CreateGameObject("added");
                   added.layer = s.wallLayer;
                   added.transform.SetLocalPosition({0.0f, 1.0f, -0.8f});
                   added.AddComponent<BoxCollider>();
               },
               true},
        Change{"wallReparented",
               [](engine::Engine&, WallScene& s) { s.wall.transform.SetParent(&s.far.transform, false); },
               false}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

} // namespace
