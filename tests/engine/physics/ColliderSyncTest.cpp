// The physics world re-reads a collider only when something its world shape depends on changed;
// every such change must still reach the next query, and nothing else may be re-read.

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayCastShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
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
    // Members are initialised in declaration order, so the holder exists before the box takes its
    // transform as parent.
    explicit SyncScene(engine::Engine& engine)
        : holder(engine.CreateGameObject("holder")), other(engine.CreateGameObject("other")),
          box(engine.CreateGameObject("box", &holder.transform)) {
        // The box keeps its local origin, so it spans z 4.5 to 5.5 and the ray first meets it at
        // 4.5.
        holder.transform.SetLocalPosition({0, 0, 5});
        other.transform.SetLocalPosition({0, 0, 10});
        collider = &box.AddComponent<BoxCollider>();
    }
    GameObject& holder;
    GameObject& other;
    GameObject& box;
    BoxCollider* collider = nullptr;
};

// One change to the scene and what the ray must then report. The mask and trigger flags apply to
// the query before the change as well as to the one after it.
struct SyncCase {
    std::string name;
    std::function<void(SyncScene&)> change;
    std::optional<float> distanceAfter; // none: the ray misses
    bool wallMaskOnly = false;
    bool includeTriggers = true;
};

// Casts through the public query, so the world must pick up pending changes by itself; no test
// code asks for a sync here.
std::optional<float> RayDistance(const SyncCase& c) {
    const LayerMask mask = c.wallMaskOnly ? engine::Physics::GetMask({"Wall"}) : LayerMask::All();
    const auto hit = engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, mask, c.includeTriggers);
    return hit ? std::optional<float>(hit->distance) : std::nullopt;
}

class ColliderSyncTest : public testing::TestWithParam<SyncCase> {
protected:
    // Declared before the engine, which is built from its path and, by reverse destruction order,
    // is gone before the directory is.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_P(ColliderSyncTest, AChangeAfterAQueryReachesTheNextQuery) {
    const SyncCase& c = GetParam();
    SyncScene scene(engine);
    engine::Physics::NameToLayer("Wall");
    SyncCase before = c;
    before.distanceAfter.reset();
    (void)RayDistance(before); // the world is synced once before the change
    // The world has already read the collider by now. If this change went unnoticed, the next ray
    // would still answer from the old shape, for example 4.5 instead of 7.5 after the parent
    // moved.
    c.change(scene);
    const std::optional<float> distance = RayDistance(c);
    // Must stop the test on a mismatch, because the expected distance is dereferenced below
    // whenever the ray hit.
    ASSERT_EQ(distance.has_value(), c.distanceAfter.has_value());
    if (distance) {
        EXPECT_NEAR(*distance, *c.distanceAfter, 1e-4f);
    }
}

// The near face sits half a depth before the centre. Scaling the parent or sizing the box to 3
// gives 5 - 1.5 = 3.5, and reparenting without keeping the world position puts the centre at 10,
// hence 9.5. The trigger case excludes triggers and must miss; the layer case asks for the Wall
// mask alone and must hit.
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
                     // Turned by 45 degrees, the box points an edge at the ray. That edge lies
                     // half a diagonal, 0.5 * sqrt(2) or about 0.707, before the centre, so the
                     // hit comes at about 4.293.
                     s.holder.transform.SetEulerAngles({0, 45, 0});
                 },
                 5.0f - 0.5f * glm::sqrt(2.0f)},
        SyncCase{"OwnTransformMoved",
                 [](SyncScene& s) {
                     // The local offset adds to the holder's place: 5 - 2 puts the centre at 3 and
                     // the face at 2.5.
                     s.box.transform.SetLocalPosition({0, 0, -2});
                 },
                 2.5f},
        SyncCase{"Resized", [](SyncScene& s) { s.collider->size = glm::vec3(3); }, 3.5f},
        SyncCase{"CentreMoved",
                 [](SyncScene& s) {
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

// Every setting of every kind of collider: after a change, a ray through the world meets the
// collider exactly where a ray against its present shape does.
struct SettingCase {
    // Colliders are handled through their base type here, so one test body serves each form; the
    // concrete type lives on inside the two functions.
    std::string name;
    std::function<engine::Collider&(GameObject&)> add;
    std::function<void(engine::Collider&)> change;
};

template <class T>
SettingCase Setting(std::string name, std::function<void(T&)> setUp, std::function<void(T&)> change) {
    // The callbacks are captured by value because they run long after this function has returned.
    // The downcast holds as long as change receives the collider that add created in the same
    // case.
    return {std::move(name),
            [setUp](GameObject& object) -> engine::Collider& {
                T& collider = object.AddComponent<T>();
                setUp(collider);
                return collider;
            },
            [change](engine::Collider& collider) { change(static_cast<T&>(collider)); }};
}

using engine::CapsuleCollider;
using engine::CharacterController;
using engine::SphereCollider;
using Axis = CapsuleCollider::Axis;

// Compares two routes to one answer: a ray through the world, which may hold remembered shapes,
// and a ray against the shape computed from the collider at that moment.
class ColliderSettingTest : public testing::TestWithParam<SettingCase> {
protected:
    // High enough to pass a vertical capsule's cap, so its height and radius both show.
    static constexpr glm::vec3 origin{0.0f, 0.9f, 0.0f};
    // Already of unit length, as ShapeDistance passes it to the shape cast without normalising it.
    static constexpr glm::vec3 forward{0.0f, 0.0f, 1.0f};

    static std::optional<float> WorldDistance() {
        const auto hit = engine::Physics::Raycast(origin, forward, 50.0f);
        return hit ? std::optional<float>(hit->distance) : std::nullopt;
    }
    static std::optional<float> ShapeDistance(const engine::Collider& collider) {
        const auto hit = engine::physics::RayCastShape({origin, forward}, collider.WorldShape(), 50.0f);
        return hit ? std::optional<float>(hit->distance) : std::nullopt;
    }

    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_P(ColliderSettingTest, AChangedSettingReachesTheNextQuery) {
    GameObject& object = engine.CreateGameObject("shape");
    object.transform.SetLocalPosition({0, 0, 5});
    engine::Collider& collider = GetParam().add(object);
    const std::optional<float> before = WorldDistance();
    // Besides checking the starting state, the query before this makes the world read the
    // collider, so the later change has something stale to replace.
    ASSERT_EQ(before, ShapeDistance(collider));

    GetParam().change(collider);
    const std::optional<float> expected = ShapeDistance(collider);
    // Without this a case could pass for nothing: if the hit point stayed put, a world that missed
    // the change would still give the right answer.
    ASSERT_NE(expected, before) << "the change must move the point the ray meets";
    EXPECT_EQ(WorldDistance(), expected);
}

// The ray runs at y = 0.9 towards a centre at z = 5. A box grown from depth 2 to 4 moves the hit
// from 4 to 3; a sphere grown from radius 1 to 2 moves it from 5 - sqrt(1 - 0.81), about 4.56, to
// 5 - sqrt(4 - 0.81), about 3.21.
INSTANTIATE_TEST_SUITE_P(
    EveryFormAndSetting, ColliderSettingTest,
    testing::Values(
        Setting<BoxCollider>(
            "BoxSize", [](BoxCollider& c) { c.size = glm::vec3(2); }, [](BoxCollider& c) { c.size.z = 4; }),
        Setting<BoxCollider>(
            "BoxCentre", [](BoxCollider& c) { c.size = glm::vec3(2); },
            [](BoxCollider& c) { c.center.z = -1; }),
        Setting<SphereCollider>(
            "SphereRadius", [](SphereCollider& c) { c.radius = 1; }, [](SphereCollider& c) { c.radius = 2; }),
        Setting<SphereCollider>(
            "SphereCentre", [](SphereCollider& c) { c.radius = 1; },
            [](SphereCollider& c) { c.center.y = 0.5f; }),
        Setting<CapsuleCollider>(
            "CapsuleRadius", [](CapsuleCollider&) {}, [](CapsuleCollider& c) { c.radius = 0.8f; }),
        Setting<CapsuleCollider>(
            "CapsuleHeight", [](CapsuleCollider&) {}, [](CapsuleCollider& c) { c.height = 3; }),
        Setting<CapsuleCollider>(
            "CapsuleAxis",
            [](CapsuleCollider& c) {
                // The capsule must be clearly longer than it is wide; a nearly round one would
                // meet the ray at about the same point along any axis.
                c.radius = 1;
                c.height = 4;
            },
            [](CapsuleCollider& c) { c.direction = Axis::Z; }),
        Setting<CapsuleCollider>(
            "CapsuleCentre", [](CapsuleCollider&) {}, [](CapsuleCollider& c) { c.center.y = 0.3f; }),
        Setting<CharacterController>(
            "CharacterRadius", [](CharacterController&) {}, [](CharacterController& c) { c.radius = 0.8f; }),
        Setting<CharacterController>(
            "CharacterHeight", [](CharacterController&) {}, [](CharacterController& c) { c.height = 3; }),
        Setting<CharacterController>(
            "CharacterCentre", [](CharacterController&) {},
            [](CharacterController& c) { c.center.y = 0.3f; })),
    [](const testing::TestParamInfo<SettingCase>& info) { return info.param.name; });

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
    // Hands over exactly one fixed delta, so a test counts physics steps by its calls.
    void Step() { engine.Step(engine.Clock().fixedDeltaTime); }

    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_F(ColliderWorldTest, ARigidbodyAddedAboveOrTakenAwayChangesTheBodyKindOfAStillCollider) {
    GameObject& station = engine.CreateGameObject("station");
    station.AddComponent<BoxCollider>().isTrigger = true;
    auto& counter = station.AddComponent<EntryCounter>();
    GameObject& cart = engine.CreateGameObject("cart");
    // The collider sits on a child while the body comes and goes on the parent, so the change
    // happens on an object that has no collider of its own. Both boxes stay at the origin and
    // overlap throughout.
    engine.CreateGameObject("load", &cart.transform).AddComponent<BoxCollider>();

    Step();
    EXPECT_EQ(counter.entries, 0); // two still colliders make no contact

    auto& body = cart.AddComponent<engine::Rigidbody>();
    Step();
    EXPECT_EQ(counter.entries, 1);

    engine.Destroy(body);
    // Destruction takes effect at the end of a step, so the second step is the first to run
    // without the body.
    Step();
    Step();
    EXPECT_TRUE(
        engine.Module<engine::PhysicsWorld>().Contacts().empty()); // ends silently: no moving body left
    EXPECT_EQ(counter.exits, 0);

    // A second entry shows that the pair was really dropped while both were still; a pair merely
    // kept would not enter again.
    cart.AddComponent<engine::Rigidbody>();
    Step();
    EXPECT_EQ(counter.entries, 2);
}

TEST_F(ColliderWorldTest, ARayOverTheSyncedWorldSeesAMoveOnlyAfterTheNextSync) {
    SyncScene scene(engine);
    auto& world = engine.Module<engine::PhysicsWorld>();
    world.SyncTransforms();
    scene.holder.transform.SetLocalPosition({0, 0, 8});
    // The holder is at 8 already, but this query does not sync, so it answers from the shapes read
    // before the move.
    EXPECT_FLOAT_EQ(world.RaycastSyncedWorld({0, 0, 0}, {0, 0, 1}, 50.0f)->distance, 4.5f);
    world.SyncTransforms();
    EXPECT_FLOAT_EQ(world.RaycastSyncedWorld({0, 0, 0}, {0, 0, 1}, 50.0f)->distance, 7.5f);
}

} // namespace
