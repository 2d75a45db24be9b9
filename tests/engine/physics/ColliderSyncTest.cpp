// The physics world re-reads a collider only when something its world shape depends on changed;
// every such change must still reach the next query, and nothing else may be re-read.

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::physics::LayerMask;

// A unit box "box" on a holder at (0, 0, 5), a second holder "other" at (0, 0, 10), and a ray
// from the origin along +z.
struct SyncScene {
    // Members are initialised in the order they are declared, so holder must stay declared before
    // box, whose parent it is. The box keeps a zero local position and so sits at the holder's
    // place, with its near face at z = 4.5.
    explicit SyncScene(engine::Engine& engine)
        : holder(engine.CreateGameObject("holder")), other(engine.CreateGameObject("other")),
          box(engine.CreateGameObject("box", &holder.transform)) {
        holder.transform.SetLocalPosition({0, 0, 5});
        other.transform.SetLocalPosition({0, 0, 10});
        collider = &box.AddComponent<BoxCollider>();
    }
    GameObject& holder;
    GameObject& other;
    GameObject& box;
    BoxCollider* collider = nullptr;
};

struct SyncCase {
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    std::function<void(SyncScene&)> change;
    std::optional<float> distanceAfter; // none: the ray misses
    // These two narrow the ray for both queries of a case, so a change of layer or trigger flag
    // shows up as a hit gained or lost.
    bool wallMaskOnly = false;
    bool includeTriggers = true;
};

// Casts the same ray every time, 50 long, so that two calls differ only by what changed in the
// scene.
std::optional<float> RayDistance(const SyncCase& c) {
    const LayerMask mask = c.wallMaskOnly ? engine::Physics::GetMask({"Wall"}) : LayerMask::All();
    const auto hit = engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, mask, c.includeTriggers);
    return hit ? std::optional<float>(hit->distance) : std::nullopt;
}

class ColliderSyncTest : public testing::TestWithParam<SyncCase> {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

// No engine step runs between the change and the second query, so the query itself has to pick the
// change up. The first query matters just as much: without it, the world would read the collider
// for the first time after the change, and a missed update would go unseen.
TEST_P(ColliderSyncTest, AChangeAfterAQueryReachesTheNextQuery) {
    const SyncCase& c = GetParam();
    SyncScene scene(engine);
    engine::Physics::NameToLayer("Wall");
    SyncCase before = c;
    before.distanceAfter.reset();
    (void)RayDistance(before); // the world is synced once before the change
    c.change(scene);
    const std::optional<float> distance = RayDistance(c);
    // Stops on a mismatch, so both optionals hold a value when they are read below.
    ASSERT_EQ(distance.has_value(), c.distanceAfter.has_value());
    if (distance) {
        EXPECT_NEAR(*distance, *c.distanceAfter, 1e-4f);
    }
}

// Each distance is the centre's z less the half extent along the ray. Unchanged, that is 5 - 0.5 =
// 4.5; scaling the parent or the size by 3 gives 5 - 1.5 = 3.5. Reparenting keeps the local
// position, so the box jumps to the other holder: 10 - 0.5 = 9.5. The trigger case starts with a
// hit and ends with a miss, and the layer case does the reverse.
INSTANTIATE_TEST_SUITE_P(
    EveryInputOfTheWorldShape, ColliderSyncTest,
    testing::Values(
        SyncCase{"Nothing", [](SyncScene&) {}, 4.5f},
        SyncCase{"ParentMoved",
                 [](SyncScene& s) {
                     s.holder.transform.SetLocalPosition({0, 0, 8});
                 },
                 7.5f},
        SyncCase{"ParentScaled", [](SyncScene& s) { s.holder.transform.SetLocalScale(glm::vec3(3)); }, 3.5f},
        SyncCase{"ParentTurned",
                 [](SyncScene& s) {
                     // Turned by 45 degrees, the box points an edge at the ray, and its half
                     // diagonal of about 0.707 replaces the 0.5.
                     s.holder.transform.SetEulerAngles({0, 45, 0});
                 },
                 5.0f - 0.5f * glm::sqrt(2.0f)},
        SyncCase{"OwnTransformMoved",
                 [](SyncScene& s) {
                     // The offset adds to the holder's position: 5 - 2 = 3, and the face is at
                     // 2.5.
                     s.box.transform.SetLocalPosition({0, 0, -2});
                 },
                 2.5f},
        SyncCase{"Resized", [](SyncScene& s) { s.collider->size = glm::vec3(3); }, 3.5f},
        SyncCase{"CentreMoved",
                 [](SyncScene& s) {
                     // The collider's centre shifts the shape without moving any transform: 5 + 2
                     // - 0.5 = 6.5.
                     s.collider->center = {0, 0, 2};
                 },
                 6.5f},
        SyncCase{"Reparented", [](SyncScene& s) { s.box.transform.SetParent(&s.other.transform, false); },
                 9.5f},
        SyncCase{"MadeATrigger", [](SyncScene& s) { s.collider->isTrigger = true; }, std::nullopt, false,
                 false},
        SyncCase{"MovedToTheWallLayer",
                 [](SyncScene& s) { s.box.layer = engine::Physics::NameToLayer("Wall"); }, 4.5f, true}),
    [](const testing::TestParamInfo<SyncCase>& info) { return info.param.name; });

// Counts the trigger entries and exits it sees.
class EntryCounter : public engine::Component {
public:
    int entries = 0;
    int exits = 0;
    void OnTriggerEnter(engine::Collider& /*other*/) override { ++entries; }
    void OnTriggerExit(engine::Collider& /*other*/) override { ++exits; }
};

class ColliderWorldTest : public testing::Test {
protected:
    // Advances by the length of one fixed step, the unit in which the tests below count contact
    // changes.
    void Step() { engine.Step(engine.Clock().fixedDeltaTime); }

    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_F(ColliderWorldTest, ARigidbodyAddedAboveOrTakenAwayChangesTheBodyKindOfAStillCollider) {
    GameObject& station = engine.CreateGameObject("station");
    station.AddComponent<BoxCollider>().isTrigger = true;
    auto& counter = station.AddComponent<EntryCounter>();
    GameObject& cart = engine.CreateGameObject("cart");
    // The load overlaps the station at the origin throughout, and its own object never gets a
    // Rigidbody. Contacts can therefore change only because the parent cart gains or loses one.
    engine.CreateGameObject("load", &cart.transform).AddComponent<BoxCollider>();

    Step();
    EXPECT_EQ(counter.entries, 0); // two still colliders make no contact

    auto& body = cart.AddComponent<engine::Rigidbody>();
    Step();
    EXPECT_EQ(counter.entries, 1);

    engine.Destroy(body);
    Step();
    // The second step leaves time for the collider to be seen without its body after the
    // destruction.
    Step();
    EXPECT_TRUE(
        engine.Module<engine::PhysicsWorld>().Contacts().empty()); // ends silently: no moving body left
    EXPECT_EQ(counter.exits, 0);

    cart.AddComponent<engine::Rigidbody>();
    Step();
    // The earlier contact was dropped, so the same pair counts as a new entry.
    EXPECT_EQ(counter.entries, 2);
}

TEST_F(ColliderWorldTest, ARayOverTheSyncedWorldSeesAMoveOnlyAfterTheNextSync) {
    SyncScene scene(engine);
    auto& world = engine.Module<engine::PhysicsWorld>();
    world.SyncTransforms();
    scene.holder.transform.SetLocalPosition({0, 0, 8});
    // The old distance is the right answer here: this call reads the world as last synced, whereas
    // Physics::Raycast picks up changes by itself.
    EXPECT_FLOAT_EQ(world.RaycastSyncedWorld({0, 0, 0}, {0, 0, 1}, 50.0f)->distance, 4.5f);
    world.SyncTransforms();
    EXPECT_FLOAT_EQ(world.RaycastSyncedWorld({0, 0, 0}, {0, 0, 1}, 50.0f)->distance, 7.5f);
}

} // namespace
