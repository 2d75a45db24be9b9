// The per-frame passes visit only enabled components of active objects, in creation order, and
// stay correct when a callback changes what is enabled, active, attached or alive mid-pass.

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using Calls = std::vector<std::string>;

// Logs "name:Update" / "name:LateUpdate" / "name:FixedUpdate"; `onUpdate` runs inside Update.
class Ticker : public Component {
public:
    // Keeps a reference to the caller's log, which must outlive the component.
    Ticker(Calls& log, std::string name) : log(log), name(std::move(name)) {}
    std::function<void()> onUpdate;

    void FixedUpdate() override { log.push_back(name + ":FixedUpdate"); }
    void Update() override {
        log.push_back(name + ":Update");
        // The hook runs after this call is logged, so a component that switches itself off still
        // has its own entry.
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { log.push_back(name + ":LateUpdate"); }

private:
    Calls& log;
    std::string name;
};

// Only a LateUpdate: it must not be dropped from that pass by having no Update.
class LateOnly : public Component {
public:
    explicit LateOnly(Calls& log) : log(log) {}
    void LateUpdate() override { log.push_back("late:LateUpdate"); }

private:
    Calls& log;
};

// Overrides no callback; it stands before LateOnly on the same object to show that such a
// component does not disturb the passes.
class Silent : public Component {};

class FramePassTest : public ::testing::Test {
public: // the mid-pass cases act on the fixture
    testsupport::TempDir dir;
    Calls log;
    Engine engine{{dir.Path(), 1}};
    std::vector<GameObject*> objects;
    // Plain pointers, with index 0 for a, 1 for b and 2 for c. A destruction does not clear them,
    // so a destroyed entry must not be used again.
    std::vector<Ticker*> tickers;

    // Objects "a", "b", "c", each with a ticker, all started.
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) {
            GameObject& object = engine.CreateGameObject(name);
            objects.push_back(&object);
            tickers.push_back(&object.AddComponent<Ticker>(log, name));
        }
        UpdatesOfFrame();
    }

    // The Update calls of one frame.
    Calls UpdatesOfFrame() {
        log.clear();
        engine.Step(1.0f / 60.0f);
        Calls updates;
        for (const std::string& call : log) {
            // The colon matters: a:LateUpdate and a:FixedUpdate also end in Update, but not in
            // :Update.
            if (call.ends_with(":Update")) {
                updates.push_back(call);
            }
        }
        return updates;
    }
};

// One change made by b in the middle of the Update pass. thisFrame lists the Update calls of the
// frame in which it happens and nextFrame those of the one after. The pass goes a, b, c, so index
// 0 lies behind it and index 2 ahead.
struct MidPassCase {
    const char* what;
    std::function<void(FramePassTest&)> prepare; // before the frame in which "b" acts
    std::function<void(FramePassTest&)> action;  // run by "b" in its Update, once
    Calls thisFrame;
    Calls nextFrame;
};

class FramePassMidPassTest : public FramePassTest, public ::testing::WithParamInterface<MidPassCase> {};

TEST_P(FramePassMidPassTest, ChangesAheadOfThePassCountAtOnceChangesBehindItNextFrame) {
    const MidPassCase& c = GetParam();
    // A case with a preparation gets an extra frame, so that the state it sets up is settled
    // before b acts. An empty function skips both.
    if (c.prepare) {
        c.prepare(*this);
        UpdatesOfFrame();
    }
    bool done = false;
    tickers[1]->onUpdate = [&] {
        // exchange returns the old value, false on the first call and true from then on, so the
        // action runs once although the hook stays in place for the second frame.
        if (!std::exchange(done, true)) {
            c.action(*this);
        }
    };
    EXPECT_EQ(UpdatesOfFrame(), c.thisFrame) << c.what;
    EXPECT_EQ(UpdatesOfFrame(), c.nextFrame) << c.what;
}

// Each of these four takes an index and returns the action for it. The index is captured by value
// because the action runs after the call that made it has returned.
const auto Disable = [](int i) { return [i](FramePassTest& t) { t.tickers[i]->SetEnabled(false); }; };
const auto Enable = [](int i) { return [i](FramePassTest& t) { t.tickers[i]->SetEnabled(true); }; };
const auto Deactivate = [](int i) { return [i](FramePassTest& t) { t.objects[i]->SetActive(false); }; };
const auto Activate = [](int i) { return [i](FramePassTest& t) { t.objects[i]->SetActive(true); }; };

// Two traces show the rule. Disabling index 0 leaves a:Update in this frame, as a has already run,
// and drops it from the next. Enabling index 0 gives b and c now, since the pass has gone by a's
// place, and all three next frame. The same changes to index 2 count in this frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramePassMidPassTest,
    ::testing::Values(
        MidPassCase{
            "disable a later component", {}, Disable(2), {"a:Update", "b:Update"}, {"a:Update", "b:Update"}},
        MidPassCase{"disable an earlier component",
                    {},
                    Disable(0),
                    {"a:Update", "b:Update", "c:Update"},
                    {"b:Update", "c:Update"}},
        MidPassCase{"re-enable a later component",
                    Disable(2),
                    Enable(2),
                    {"a:Update", "b:Update", "c:Update"},
                    {"a:Update", "b:Update", "c:Update"}},
        MidPassCase{"re-enable an earlier component",
                    Disable(0),
                    Enable(0),
                    {"b:Update", "c:Update"},
                    {"a:Update", "b:Update", "c:Update"}},
        MidPassCase{"disable then re-enable a later component",
                    {},
                    [](FramePassTest& t) {
                        t.tickers[2]->SetEnabled(false);
                        t.tickers[2]->SetEnabled(true);
                    },
                    {"a:Update", "b:Update", "c:Update"},
                    {"a:Update", "b:Update", "c:Update"}},
        MidPassCase{"deactivate a later object",
                    {},
                    Deactivate(2),
                    {"a:Update", "b:Update"},
                    {"a:Update", "b:Update"}},
        MidPassCase{"reactivate a later object",
                    Deactivate(2),
                    Activate(2),
                    {"a:Update", "b:Update", "c:Update"},
                    {"a:Update", "b:Update", "c:Update"}},
        MidPassCase{"destroy a later object",
                    {},
                    [](FramePassTest& t) { t.engine.Destroy(*t.objects[2]); },
                    {"a:Update", "b:Update"},
                    {"a:Update", "b:Update"}},
        MidPassCase{"destroy a later component",
                    {},
                    [](FramePassTest& t) { t.engine.Destroy(*t.tickers[2]); },
                    {"a:Update", "b:Update"},
                    {"a:Update", "b:Update"}},
        MidPassCase{"add a component to an earlier object: it starts next frame, in its object's place",
                    {},
                    [](FramePassTest& t) { t.objects[0]->AddComponent<Ticker>(t.log, "a2"); },
                    {"a:Update", "b:Update", "c:Update"},
                    {"a:Update", "a2:Update", "b:Update", "c:Update"}},
        MidPassCase{"create an object: it starts next frame, last",
                    {},
                    [](FramePassTest& t) { t.engine.CreateGameObject("d").AddComponent<Ticker>(t.log, "d"); },
                    {"a:Update", "b:Update", "c:Update"},
                    {"a:Update", "b:Update", "c:Update", "d:Update"}}));

// b2 sits behind the first ticker on the same object and ran in the frame before. Once b
// deactivates the object, b2 is skipped within the same pass, while c, on another object, still
// runs.
TEST_F(FramePassTest, DeactivatingItsOwnObjectSkipsTheObjectsLaterComponents) {
    Ticker& second = objects[1]->AddComponent<Ticker>(log, "b2");
    UpdatesOfFrame();
    tickers[1]->onUpdate = [&] { objects[1]->SetActive(false); };
    EXPECT_EQ(UpdatesOfFrame(), (Calls{"a:Update", "b:Update", "c:Update"}));
    EXPECT_FALSE(second.isActiveAndEnabled());
}

TEST_F(FramePassTest, EachPassKeepsItsOwnComponentsWhateverTheOthersDefine) {
    GameObject& object = engine.CreateGameObject("late");
    object.AddComponent<Silent>();
    object.AddComponent<LateOnly>(log);
    long fixedSteps = 0;
    for (int frame = 0; frame < 6; ++frame) {
        log.clear();
        engine.Step(1.0f / 60.0f);
        EXPECT_EQ(std::count(log.begin(), log.end(), "late:LateUpdate"), 1) << "frame " << frame;
        EXPECT_EQ(std::count(log.begin(), log.end(), "c:Update"), 1) << "frame " << frame;
        fixedSteps += std::count(log.begin(), log.end(), "c:FixedUpdate");
    }
    // Six frames make 0.1 s. With the set-up's frame there are seven, about 0.1167 s, still short
    // of the 0.12 s that a sixth step needs.
    EXPECT_EQ(fixedSteps, 5) << "six frames of 1/60 s hold five physics steps of 0.02 s";
}

TEST_F(FramePassTest, ManyObjectsSwitchedOffAndOnKeepCreationOrder) {
    std::vector<GameObject*> many;
    for (int i = 0; i < 200; ++i) {
        GameObject& object = engine.CreateGameObject("m");
        object.AddComponent<Ticker>(log, std::to_string(i));
        many.push_back(&object);
    }
    UpdatesOfFrame();
    for (int i = 0; i < 200; ++i) {
        // Leaves 0, 3, 6 up to 198 active, 67 of the 200, so the gaps are spread over the whole
        // list.
        many[i]->SetActive(i % 3 == 0);
    }
    UpdatesOfFrame();
    // Switched on from the last to the first: a pass that added returning components in order of
    // activation would come out reversed here. Those still active are set again, which must not
    // list them twice.
    for (int i = 199; i >= 0; --i) {
        many[i]->SetActive(true);
    }
    Calls expected{"a:Update", "b:Update", "c:Update"};
    for (int i = 0; i < 200; ++i) {
        expected.push_back(std::to_string(i) + ":Update");
    }
    EXPECT_EQ(UpdatesOfFrame(), expected);
}

} // namespace
