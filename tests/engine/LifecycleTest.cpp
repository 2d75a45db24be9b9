/*
 * Pins down when the engine calls a component's lifecycle callbacks and when objects really go
 * away. A recording component appends its callbacks to a shared log; a test creates, switches,
 * moves or destroys objects, runs frames, and compares the entries added since its last look.
 * Across the cases, Awake and OnEnable come as soon as an object is active and, in a prefab, fully
 * built; Start waits for the next frame, and destruction is carried out at the end of a frame. The
 * last two tests cover transforms and angle conversion without the recorder.
 */
#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Records every lifecycle callback as "name:Callback".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    // Must be set before Awake runs. AddComponent on an active object runs Awake at once, so these
    // tests set the hook inside a prefab's build function, where Awake is held back.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

    void Awake() override {
        Write("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* what) { log.push_back(name + ":" + what); }
    std::vector<std::string>& log;
    std::string name;
};

class LifecycleTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::vector<std::string> log; // outlives the engine, whose shutdown still records callbacks
    Engine engine{{dir.Path(), 1}};

    void Frame() { engine.Step(1.0f / 60.0f); }
    // Hands over the entries and leaves the log empty, so each call shows what happened since the
    // one before. A bare call drops entries the test does not care about.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FullOrderFromCreationToDestruction) {
    GameObject& object = engine.CreateGameObject("a");
    object.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update", "a:LateUpdate"}));
    // Destroy just marks the object: nothing is logged until the next frame, which gives it no
    // Update and ends with OnDisable and OnDestroy.
    engine.Destroy(object);
    EXPECT_EQ(Take(), Calls{});
    Frame();
    EXPECT_EQ(Take(), (Calls{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, PrefabAwakensOnlyOnceTheHierarchyIsWired) {
    engine::Prefab prefab{"root", [&](GameObject& root) {
                              auto& rec = root.AddComponent<Recorder>(log, "root");
                              log.push_back("built-root");
                              GameObject& child = engine.CreateGameObject("child", &root.transform);
                              child.AddComponent<Recorder>(log, "child");
                              // Assigned after AddComponent and still in time, because Awake waits
                              // until the build function has returned. By then the child is
                              // attached, so the count is 1.
                              rec.onAwake = [&](Recorder&) {
                                  log.push_back("sees-child:" + std::to_string(root.transform.childCount()));
                              };
                          }};
    engine.Instantiate(prefab);
    EXPECT_EQ(Take(), (Calls{"built-root", "root:Awake", "sees-child:1", "root:OnEnable", "child:Awake",
                             "child:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakensWhenFirstActivated) {
    GameObject& parent = engine.CreateGameObject("parent");
    // Switched off before the child exists, so the child is inactive from birth. Its Awake waits
    // for the parent's activation and then runs within that SetActive call.
    parent.SetActive(false);
    GameObject& child = engine.CreateGameObject("child", &parent.transform);
    child.AddComponent<Recorder>(log, "child");
    Frame();
    EXPECT_EQ(Take(), Calls{});
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"child:Awake", "child:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"child:Start", "child:Update", "child:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStartUntilEnabled) {
    GameObject& object = engine.CreateGameObject("a");
    auto& rec = object.AddComponent<Recorder>(log, "a");
    // Too late to prevent Awake and OnEnable, which ran inside AddComponent, but in time to hold
    // back Start. Enabling it later does not repeat Awake.
    rec.SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    rec.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Calls{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedInAwakeNeverStarts) {
    engine::Prefab prefab{"b", [&](GameObject& root) {
                              auto& rec = root.AddComponent<Recorder>(log, "b");
                              rec.onAwake = [&](Recorder& self) { engine.Destroy(self.gameObject()); };
                          }};
    GameObject& b = engine.Instantiate(prefab);
    // The object outlives its own Destroy call until the frame runs. It was never enabled, so
    // neither OnEnable nor OnDisable is logged.
    EXPECT_TRUE(b.IsAlive());
    Frame();
    EXPECT_EQ(Take(), (Calls{"b:Awake", "b:OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnablesThem) {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent.transform);
    child.AddComponent<Recorder>(log, "child");
    Frame();
    Take();
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"child:OnDisable"}));
    Frame();
    EXPECT_EQ(Take(), Calls{});
    parent.SetActive(true);
    // Reactivation brings OnEnable alone: Awake and Start belong to the first activation and are
    // not repeated.
    EXPECT_EQ(Take(), (Calls{"child:OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject& spawner = engine.CreateGameObject("spawner");
    auto& rec = spawner.AddComponent<Recorder>(log, "s");
    bool spawned = false;
    rec.onUpdate = [&](Recorder&) {
        if (!spawned) {
            spawned = true;
            engine.CreateGameObject("new").AddComponent<Recorder>(log, "n");
        }
    };
    Take();
    Frame();
    // n awakens inside s's Update but gets no LateUpdate in that frame, since it has not started.
    // In the next frame its Start comes ahead of both updates.
    EXPECT_EQ(Take(), (Calls{"s:Start", "s:Update", "n:Awake", "n:OnEnable", "s:LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"n:Start", "s:Update", "n:Update", "s:LateUpdate", "n:LateUpdate"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyOnlyAfterTheDeferredDestruction) {
    GameObject& object = engine.CreateGameObject("a");
    auto& rec = object.AddComponent<Recorder>(log, "a");
    engine::Handle<GameObject> objectHandle(&object);
    engine::Handle<Recorder> componentHandle(&rec);
    engine::Handle<Component> baseHandle = componentHandle;
    engine.Destroy(object);
    // Marking does not empty a handle: the object still exists and can be asked whether it is
    // being destroyed. The handles go empty once the frame has carried the destruction out.
    EXPECT_TRUE(objectHandle);
    EXPECT_TRUE(object.IsBeingDestroyed());
    Frame();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(baseHandle);
    EXPECT_EQ(objectHandle.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent.transform);
    child.AddComponent<Recorder>(log, "child");
    engine::Handle<GameObject> childHandle(&child);
    engine.Destroy(parent);
    Frame();
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

// An object moved under a parent after the parent was marked for destruction goes with it,
// instead of keeping a parent that no longer exists.
TEST_F(LifecycleTest, ObjectMovedUnderADoomedParentIsDestroyedWithIt) {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& grandparent = engine.CreateGameObject("grandparent");
    parent.transform.SetParent(&grandparent.transform);
    GameObject& late = engine.CreateGameObject("late");
    GameObject& lateChild = engine.CreateGameObject("late child", &late.transform);
    lateChild.AddComponent<Recorder>(log, "late child");
    engine::Handle<GameObject> lateHandle(&late);
    engine::Handle<GameObject> lateChildHandle(&lateChild);
    engine.Destroy(grandparent);
    // late arrives after the marking has been done, so its child still runs a full frame of
    // callbacks. Both must then be found under parent when the destruction is carried out at the
    // end of that frame.
    late.transform.SetParent(&parent.transform);
    Take();
    Frame();
    EXPECT_FALSE(lateHandle);
    EXPECT_FALSE(lateChildHandle);
    EXPECT_EQ(Take(), (Calls{"late child:Start", "late child:Update", "late child:LateUpdate",
                             "late child:OnDisable", "late child:OnDestroy"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = engine.CreateGameObject("a");
    auto& first = object.AddComponent<Recorder>(log, "first");
    object.AddComponent<Recorder>(log, "second");
    Frame();
    Take();
    engine.Destroy(first);
    Frame();
    // first is marked, so it has no Update in this frame, and its OnDisable and OnDestroy follow
    // second's LateUpdate.
    EXPECT_EQ(Take(), (Calls{"second:Update", "second:LateUpdate", "first:OnDisable", "first:OnDestroy"}));
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST(TransformTest, WorldAndLocalSpaceFollowTheParent) {
    testsupport::TempDir dir;
    Engine engine({dir.Path(), 1});
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform.SetLocalPosition({10, 0, 0});
    parent.transform.SetEulerAngles({0, 90, 0});
    GameObject& child = engine.CreateGameObject("child", &parent.transform);
    child.transform.SetLocalPosition({0, 0, 1});
    // The parent's turn of 90 degrees about Y carries the child's +Z offset of 1 onto +X, so its
    // world position is 10 + 1 = 11 in x and 0 in z.
    const glm::vec3 world = child.transform.position();
    EXPECT_NEAR(world.x, 11.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    EXPECT_NEAR(child.transform.eulerAngles().y, 90.0f, 1e-3f);

    // With true the child keeps its world pose, so without a parent its local position becomes the
    // former world position.
    child.transform.SetParent(nullptr, true);
    EXPECT_NEAR(child.transform.localPosition().x, 11.0f, 1e-5f);
    EXPECT_NEAR(child.transform.eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(parent.transform.childCount(), 0);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (glm::vec3 angles :
         {glm::vec3(0, 0, 0), glm::vec3(30, 45, 0), glm::vec3(10, 200, 15), glm::vec3(0, 270, 0)}) {
        // Angles must come back as they went in: 200 and 270 may not return as -160 and -90,
        // although those are the same turns.
        const glm::vec3 back = engine::QuatToEuler(engine::EulerToQuat(angles));
        EXPECT_NEAR(back.x, angles.x, 1e-3f);
        EXPECT_NEAR(back.y, angles.y, 1e-3f);
        EXPECT_NEAR(back.z, angles.z, 1e-3f);
    }
}

} // namespace
