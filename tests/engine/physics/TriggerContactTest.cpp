/*
 * Checks which collider pairs get trigger Enter and Exit callbacks, in what order and at which
 * moment. The fixture puts a trigger box and a distant character controller into one engine, and
 * the ContactLog components append to one shared list. The tests move or switch objects, run a
 * physics step, then take the list and compare it. Taking empties the list, so a comparison covers
 * just what happened since the previous one, and an empty result proves that no callback came.
 */
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Collider;
using engine::GameObject;
using Calls = std::vector<std::string>;

// Writes "name:Enter(other)" / "name:Exit(other)" for every contact it receives.
class ContactLog : public engine::Component {
public:
    ContactLog(Calls& log, std::string name) : log(log), name(std::move(name)) {}
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        log.push_back(name + ":Enter(" + other.gameObject().name + ")");
        // The hook runs after the line is logged, so a hook that deactivates the other object
        // still leaves this Enter in the list.
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit(Collider& other) override {
        log.push_back(name + ":Exit(" + other.gameObject().name + ")");
    }

private:
    // A reference to the fixture's list, so that the entries of different logs interleave in the
    // order of the calls.
    Calls& log;
    std::string name;
};

// A trigger box "station" at the origin and a character controller "player" far from it.
class TriggerContactTest : public testing::Test {
protected:
    TriggerContactTest() {
        station.transform.SetPosition({0, 0, 0});
        station.AddComponent<engine::BoxCollider>().isTrigger = true;
        station.AddComponent<ContactLog>(log, "station");
        player.transform.SetPosition({10, 0, 0});
        auto& controller = player.AddComponent<engine::CharacterController>();
        controller.center = {0, 1, 0};
        player.AddComponent<ContactLog>(log, "player");
    }

    void Step() { engine.Step(engine.Clock().fixedDeltaTime); } // exactly one physics step
    Calls Take() { return std::exchange(log, {}); }

    // The order of these members matters: the engine takes the directory's path and the two
    // objects come from the engine, so each must be constructed before the next ones use it.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    Calls log;
    GameObject& station = engine.CreateGameObject("station");
    GameObject& player = engine.CreateGameObject("player");
};

TEST_F(TriggerContactTest, EnterAndExitReachBothObjectsOncePerContact) {
    // With a second log on the station, the list shows that both components of one object get the
    // call, in the order they were added, before the other object gets its own.
    station.AddComponent<ContactLog>(log, "station2");
    Step();
    EXPECT_EQ(Take(), Calls{});

    player.transform.SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Calls{"station:Enter(player)", "station2:Enter(player)", "player:Enter(station)"}));
    // The overlap lasts through two more steps without a repeated Enter.
    Step();
    Step();
    EXPECT_EQ(Take(), Calls{});

    player.transform.SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Calls{"station:Exit(player)", "station2:Exit(player)", "player:Exit(station)"}));
}

TEST_F(TriggerContactTest, ContactsAreFoundAtPhysicsStepsOnly) {
    player.transform.SetPosition({0, 0, 0});
    engine.Step(engine.Clock().fixedDeltaTime * 0.5f); // no physics step yet
    EXPECT_EQ(Take(), Calls{});
    engine::Time::SetTimeScale(0.0f);
    // At time scale zero even a whole second adds nothing to the half step already gathered.
    engine.Step(1.0f);
    EXPECT_EQ(Take(), Calls{});
    engine::Time::SetTimeScale(1.0f);
    // The second half completes one fixed step, which finds the overlap and gives one entry for
    // each side.
    engine.Step(engine.Clock().fixedDeltaTime * 0.5f);
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TriggerContactTest, EveryKindOfMovingBodyMakesContacts) {
    auto addSphere = [&](const char* name) -> GameObject& {
        GameObject& body = engine.CreateGameObject(name);
        body.AddComponent<engine::SphereCollider>();
        body.AddComponent<ContactLog>(log, name);
        return body;
    };
    // The new objects get no position of their own; they count on starting where they overlap the
    // station.
    addSphere("rigidbody").AddComponent<engine::Rigidbody>().isKinematic = true;
    addSphere("agent").AddComponent<engine::nav::NavAgent>();
    // The child has a collider but neither a rigidbody nor a log. The rigidbody added to its
    // parent makes it a moving body, and the missing log is why just the station's side of that
    // contact is expected.
    GameObject& child = engine.CreateGameObject("child", &addSphere("parentBody").transform);
    child.AddComponent<engine::SphereCollider>();
    child.transform.parent()->gameObject().AddComponent<engine::Rigidbody>();
    // A collider without any body makes no contact with the still station, so this name is absent
    // from the expected list.
    addSphere("static");
    Step();
    EXPECT_EQ(Take(), (Calls{"station:Enter(rigidbody)", "rigidbody:Enter(station)", "station:Enter(agent)",
                             "agent:Enter(station)", "station:Enter(parentBody)", "parentBody:Enter(station)",
                             "station:Enter(child)"}));
}

TEST_F(TriggerContactTest, SolidPairsAndStaticPairsMakeNoContacts) {
    station.GetComponent<engine::BoxCollider>()->isTrigger = false;
    player.transform.SetPosition({0, 0, 0}); // a body against a solid collider
    GameObject& staticTrigger = engine.CreateGameObject("staticTrigger");
    staticTrigger.AddComponent<engine::SphereCollider>().isTrigger = true;
    staticTrigger.AddComponent<ContactLog>(log, "staticTrigger"); // a trigger against a static collider
    Step();
    // The side whose object was created first is called first, whichever of the two is the
    // trigger: here the player comes before staticTrigger, elsewhere the station before the
    // player.
    EXPECT_EQ(Take(), (Calls{"player:Enter(staticTrigger)", "staticTrigger:Enter(player)"}));
}

TEST_F(TriggerContactTest, LeavingTheWorldEndsContactsSilentlyAndReturningEntersAgain) {
    player.transform.SetPosition({0, 0, 0});
    Step();
    Take();

    // Deactivating ends the contact without an Exit, and coming back at the same place counts as a
    // new contact with a new Enter.
    player.SetActive(false);
    Step();
    EXPECT_EQ(Take(), Calls{});
    player.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"station:Enter(player)", "player:Enter(station)"}));

    auto* controller = player.GetComponent<engine::CharacterController>();
    // The step with the controller disabled drops the contact. It is enabled again far away, so
    // neither a late Exit nor an Enter may follow.
    controller->SetEnabled(false);
    Step();
    player.transform.SetPosition({10, 0, 0});
    controller->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), Calls{});

    player.transform.SetPosition({0, 0, 0});
    Step();
    Take();
    station.GetComponent<engine::BoxCollider>()->isTrigger = false; // no longer a contact pair
    Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(TriggerContactTest, ASideTakenOutByACallbackGetsNothingMore) {
    // The station's first log deactivates the player inside the callback. Both the station's
    // second log and the player's log must then be skipped, leaving one entry of the usual three.
    station.GetComponent<ContactLog>()->onEnter = [&](Collider& other) {
        other.gameObject().SetActive(false);
    };
    station.AddComponent<ContactLog>(log, "station2");
    player.transform.SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), Calls{"station:Enter(player)"});
}

TEST_F(TriggerContactTest, ExitsComeBeforeEntersWhenPassingFromOneTriggerToAnother) {
    GameObject& next = engine.CreateGameObject("next");
    next.transform.SetPosition({5, 0, 0});
    next.AddComponent<engine::BoxCollider>().isTrigger = true;
    player.transform.SetPosition({0, 0, 0});
    Step();
    Take();
    // The player jumps between two boxes five units apart, so a single step has both an end and a
    // start to report. No log sits on the second box, hence its one line from the player's side.
    player.transform.SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Calls{"station:Exit(player)", "player:Exit(station)", "player:Enter(next)"}));
}

} // namespace
