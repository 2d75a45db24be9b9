// One frame, every kind of callback recorded in the order it runs.

#include "engine/Engine.h"
#include "engine/EngineModule.h"
#include "engine/Routine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::Engine;
using engine::ModuleOrder;
using Calls = std::vector<std::string>;

Calls* frameLog = nullptr; // the modules are made by the engine and cannot be handed the log

// Does nothing while frameLog is null. TearDown clears the pointer before the fixture's members
// go, so callbacks run by the engine's own shutdown leave no entries.
void Record(const std::string& what) {
    if (frameLog) {
        frameLog->push_back(what);
    }
}

// Each Place gives a distinct type, so one engine can hold several probes side by side; the number
// in the log entry tells them apart.
template <ModuleOrder Place> class ProbeModule : public engine::EngineModule {
public:
    explicit ProbeModule(Engine& engine) : EngineModule(engine, Place) {}
    void AfterUpdate() override { Record("module " + std::to_string(static_cast<int>(Place))); }
};

// Touches a module of a later place the first time it runs, in the middle of the modules' pass.
class SpawningModule : public engine::EngineModule {
public:
    explicit SpawningModule(Engine& engine) : EngineModule(engine, ModuleOrder::Tweens) {}
    void AfterUpdate() override {
        // Logged before the Audio probe is asked for, so this entry comes first in either frame.
        // The first request creates the module, and a later one finds it already there.
        Record("spawning module");
        (void)engine.Module<ProbeModule<ModuleOrder::Audio>>();
    }
};

class Probe : public Component {
public:
    explicit Probe(std::string name) : name(std::move(name)) {}

protected:
    void Start() override { Record(name + ":Start"); }
    void FixedUpdate() override { // once per frame, however many physics steps it takes
        // A frame of 1/30 s is longer than a physics step of 0.02 s, so it can hold two of them;
        // remembering the frame number keeps the log at one entry per frame. The initial 0 is
        // below the first frame's number, as the second Step already runs as frame 2.
        if (fixedFrame != GetEngine().Clock().frameCount) {
            fixedFrame = GetEngine().Clock().frameCount;
            Record(name + ":FixedUpdate");
        }
    }
    void Update() override { Record(name + ":Update"); }
    void LateUpdate() override { Record(name + ":LateUpdate"); }
    void OnDestroy() override { Record(name + ":OnDestroy"); }

private:
    std::string name;
    std::uint64_t fixedFrame = 0;
};

// A trigger station that reports who walks in and out.
class Station : public Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override {
        Record(gameObject().name + ":Enter(" + other.gameObject().name + ")");
    }
    void OnTriggerExit(engine::Collider& other) override {
        Record(gameObject().name + ":Exit(" + other.gameObject().name + ")");
    }
};

void AddStation(Engine& engine, const char* name, glm::vec3 position) {
    engine::GameObject& station = engine.CreateGameObject(name);
    station.transform.SetPosition(position);
    station.AddComponent<engine::BoxCollider>().isTrigger = true;
    station.AddComponent<Station>();
}

engine::Routine WaitAFrame() {
    // Started between frames, the routine suspends here and resumes within the next Step, after
    // Update and before LateUpdate.
    co_await engine::NextFrame();
    Record("routine");
}

class FrameOrderTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    Calls log;
    // Declared after dir and log, so it is destroyed before them and can still use both while
    // shutting down.
    Engine engine{{dir.Path(), 1}};

    void SetUp() override { frameLog = &log; }
    void TearDown() override { frameLog = nullptr; }
};

// Work of each kind is queued between two frames, and one Step must then run it all in a fixed
// order. An earlier Step gets the starts of a and b and the first trigger contact out of the log.
TEST_F(FrameOrderTest, EveryPassRunsAtItsPlaceInTheFrame) {
    engine.Scenes().Register("Next", [](engine::Scene&) { Record("next scene built"); });
    // Touched in the reverse of their declared order: they still run tweens, agents, audio.
    (void)engine.Module<ProbeModule<ModuleOrder::Audio>>();
    (void)engine.Module<ProbeModule<ModuleOrder::Navigation>>();
    (void)engine.Module<ProbeModule<ModuleOrder::Tweens>>();
    engine.SetOutsideServicesWait([](double) { Record("outside services"); });
    engine.SetMainThreadDrain([] { Record("main-thread drain"); });
    engine.lateUpdateFinished.Subscribe([] { Record("lateUpdateFinished"); });
    // The subscription lasts as long as this returned object, so it is kept in a local until the
    // test ends.
    auto changed = engine.Scenes().activeSceneChanged.Scoped([this](engine::Scene&, engine::Scene&) {
        Record(std::string("scene activated, prefs ") + (engine.Prefs().IsDirty() ? "unsaved" : "saved"));
    });
    engine.frameFinished.Subscribe([this] {
        Record(std::string("frame finished, prefs ") + (engine.Prefs().IsDirty() ? "unsaved" : "saved"));
    });

    AddStation(engine, "left", {0, 0, 0});
    AddStation(engine, "right", {20, 0, 0});
    engine::GameObject& walker = engine.CreateGameObject("walker");
    walker.AddComponent<engine::CharacterController>().center = {0, 1, 0};
    Probe& probe = engine.CreateGameObject("a").AddComponent<Probe>("a");
    engine::GameObject& doomed = engine.CreateGameObject("b");
    doomed.AddComponent<Probe>("b");
    engine.Step(1.0f / 30.0f); // both have started; the walker stands in the left station
    log.clear();

    probe.StartCoroutine(WaitAFrame());
    probe.Invoke([] { Record("delayed call"); }, 0.0f);
    engine.Module<engine::input::Input>().QueueAction(
        [this] { Record("input at frame " + std::to_string(engine.Clock().frameCount)); });
    engine.CreateGameObject("c").AddComponent<Probe>("c");
    // Destroy marks b straight away: it gets no further Update, though its OnDestroy waits for the
    // end of the frame.
    engine.Destroy(doomed);
    // Makes the prefs dirty. The expected log has them unsaved when the scene is activated and
    // saved when the frame finishes, which places the save between the two.
    engine.Prefs().SetInt("key", 1);
    engine.Scenes().LoadScene("Next");
    walker.transform.SetPosition({20, 0, 0}); // from one station into the other
    EXPECT_EQ(log, Calls{}) << "queued input waits for the frame";

    engine.Step(1.0f / 30.0f);
    // c, created between the frames, starts here and joins every pass of this one. Modules follow
    // Update by their place, whatever order they were created in. b is destroyed ahead of the
    // scene change, which then destroys a and c before the next scene is built.
    EXPECT_EQ(log, (Calls{"outside services",
                          "input at frame 2",
                          "c:Start",
                          "a:FixedUpdate",
                          "c:FixedUpdate",
                          "left:Exit(walker)",
                          "right:Enter(walker)",
                          "a:Update",
                          "c:Update",
                          "module " + std::to_string(static_cast<int>(ModuleOrder::Tweens)),
                          "module " + std::to_string(static_cast<int>(ModuleOrder::Navigation)),
                          "module " + std::to_string(static_cast<int>(ModuleOrder::Audio)),
                          "delayed call",
                          "routine",
                          "a:LateUpdate",
                          "c:LateUpdate",
                          "lateUpdateFinished",
                          "main-thread drain",
                          "b:OnDestroy",
                          "a:OnDestroy",
                          "c:OnDestroy",
                          "next scene built",
                          "scene activated, prefs unsaved",
                          "frame finished, prefs saved"}));
}

// The Audio probe has a later place than the module that creates it, yet it must wait: a pass runs
// the modules that were there when it began.
TEST_F(FrameOrderTest, AModuleAddedByAModuleHookJoinsFromTheNextPass) {
    (void)engine.Module<SpawningModule>();
    (void)engine.Module<ProbeModule<ModuleOrder::Navigation>>();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(log, (Calls{"spawning module",
                          "module " + std::to_string(static_cast<int>(ModuleOrder::Navigation))}));
    log.clear();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(log,
              (Calls{"spawning module", "module " + std::to_string(static_cast<int>(ModuleOrder::Navigation)),
                     "module " + std::to_string(static_cast<int>(ModuleOrder::Audio))}));
}

TEST_F(FrameOrderTest, InputQueuedFromAnywhereIsDeliveredInOrderAtTheNextInputPoint) {
    auto& input = engine.Module<engine::input::Input>();
    input.QueuePress(1, {10, 10});
    input.QueueMove(1, {20, 10});
    input.QueueStick({1, 0});
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.stick(), glm::vec2(0.0f));
    engine.Step(1.0f / 60.0f);
    const engine::input::Touch* touch = input.FindTouch(1);
    ASSERT_NE(touch, nullptr);
    // The press at (10, 10) was applied before the move to (20, 10); in the opposite order the
    // touch would not end at the move's position.
    EXPECT_EQ(touch->position, glm::vec2(20, 10));
    EXPECT_EQ(input.stick(), glm::vec2(1, 0));
    EXPECT_EQ(input.QueuedCount(), 0u);
}

} // namespace
