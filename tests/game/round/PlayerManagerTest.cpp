/*
 * Checks a PlayerManager's ticket count and label, which of several is the current instance, and
 * how entering or leaving a trigger reaches the station on it. The fixture builds a small engine
 * with the player ten units from a station at the origin; tests then set positions by hand and
 * step the engine by the fixed physics interval. The station appends its calls, with the
 * character's name, to a list owned by the fixture. Tests compare that list as a whole, so an
 * extra, missing or misplaced call fails as well.
 */
#include "game/round/PlayerManager.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/IInteractables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Calls = std::vector<std::string>;

// A station that records which character's DressUpManager reached it.
class RecordingStation : public engine::Component, public IInteractables {
public:
    explicit RecordingStation(Calls& calls) : calls(calls) {}
    void Interact(DressUpManager& dressUpManager) override { Write("Interact", dressUpManager); }
    void CancelInteract(DressUpManager& dressUpManager) override { Write("CancelInteract", dressUpManager); }

private:
    void Write(const char* what, DressUpManager& dressUpManager) {
        calls.push_back(std::string(what) + "(" + dressUpManager.gameObject().name + ")");
    }
    // A reference, so tests read the calls from their own list without looking up the component.
    Calls& calls;
};

// The player's character far from a station trigger at the origin.
class PlayerManagerTest : public testing::Test {
protected:
    PlayerManagerTest() {
        player.transform.SetPosition({10, 0, 0});
        player.AddComponent<engine::CharacterController>().center = {0, 1, 0};
        player.AddComponent<DressUpManager>();
        // The tag gives no hint of a station, so the trigger has to be recognised by something
        // else.
        station.tag = "Untagged";
        station.AddComponent<engine::BoxCollider>().isTrigger = true;
        station.AddComponent<RecordingStation>(calls);
    }

    void Step() { engine.Step(engine.Clock().fixedDeltaTime); }

    testsupport::TempDir dir;
    // Member order matters here: the engine needs the directory's path, and the objects below are
    // created by the engine.
    engine::Engine engine{{dir.Path(), 1}};
    Calls calls;
    GameObject& player = engine.CreateGameObject("Player");
    PlayerManager& manager = player.AddComponent<PlayerManager>();
    GameObject& station = engine.CreateGameObject("Station");
};

TEST_F(PlayerManagerTest, StartsWithTheRoundsTicketsAndShowsThemOnRefresh) {
    EXPECT_EQ(manager.tickets, 7);
    GameObject& label = engine.CreateGameObject("TicketsText");
    manager.ticketsText = &label.AddComponent<engine::ui::Text>();
    manager.tickets = 3;
    manager.RefreshTicketsUI();
    EXPECT_EQ(manager.ticketsText->text, "3");
}

TEST_F(PlayerManagerTest, TheLatestOneCreatedIsTheInstance) {
    EXPECT_EQ(PlayerManager::instance.Get(), &manager);
    GameObject& next = engine.CreateGameObject("NextScenePlayer");
    PlayerManager& replacement = next.AddComponent<PlayerManager>();
    EXPECT_EQ(PlayerManager::instance.Get(), &replacement);
}

TEST_F(PlayerManagerTest, EnteringAndLeavingAStationInteractsWithTheCharactersDressUpManager) {
    player.transform.SetPosition({0, 0, 0});
    // Two steps inside the trigger must still give a single Interact, because staying there does
    // not repeat it.
    Step();
    Step();
    player.transform.SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(calls, (Calls{"Interact(Player)", "CancelInteract(Player)"}));
}

TEST_F(PlayerManagerTest, TriggersWithoutAStationAndOtherCharactersDoNothing) {
    GameObject& plain = engine.CreateGameObject("PlainTrigger");
    plain.transform.SetPosition({10, 0, 0});
    plain.AddComponent<engine::SphereCollider>().isTrigger = true;
    // Created at the origin, so it starts inside the station's trigger with a DressUpManager but
    // no PlayerManager.
    GameObject& opponent = engine.CreateGameObject("Opponent");
    opponent.AddComponent<engine::SphereCollider>();
    opponent.AddComponent<engine::nav::NavAgent>();
    opponent.AddComponent<DressUpManager>();
    Step();
    opponent.transform.SetPosition({30, 0, 0});
    Step();
    EXPECT_EQ(calls, Calls{});
}

} // namespace
