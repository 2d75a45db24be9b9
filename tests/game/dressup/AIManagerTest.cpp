// An opponent's target picks and its dressing in station volumes, on a small hand-built scene:
// a round orchestrator (created, never started) holding the theme list, stations with trigger
// volumes, and one opponent whose trigger contacts come from the physics world.

#include "game/dressup/AIManager.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/dressup/AIDeactivatorAndTrigger.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/ItemHolder.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using engine::GameObject;

// Moves opponents by hand through trigger volumes, or asks them for new targets directly, and
// reads back the worn themes and the nav agent's target. A test first adds stations and fills the
// round's theme list, then adds the opponent and steps once: the opponent gathers its candidates
// in its first frame, so both must be there by then. After that, time passes only through Step,
// one physics step per frame. The engine owns all objects; the tests hold plain pointers and
// references to them.
class AIManagerTest : public testing::Test {
protected:
    AIManagerTest() {
        GameData::Unload();
        engine.Clock().fixedDeltaTime = stepSeconds; // one physics step per frame
        auto& handler = engine.CreateGameObject("GameplayHandler").AddComponent<GameplayHandler>();
        handler.SetEnabled(false); // its creation installs the registries; its round never starts
        round = &handler;
    }
    // Runs before the members are destroyed, so the game data is unloaded while the engine still
    // exists.
    ~AIManagerTest() override { GameData::Unload(); }

    GameObject& AddStation(const std::string& name, DressThemeType theme, glm::vec3 at,
                           DressType slot = DressType::Head, bool isVIP = false) {
        GameObject& object = engine.CreateGameObject(name);
        object.transform.SetPosition(at);
        auto& trigger = object.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {1.2f, 2.0f, 1.2f};
        // Raised by half its height, the box stands on the station's floor point and reaches 0.6
        // to each side of it.
        trigger.center = {0.0f, 1.0f, 0.0f};
        auto& station = object.AddComponent<ItemHolder>();
        station.dressThemeType = theme;
        station.dressType = slot;
        station.isVIP = isVIP;
        return object;
    }

    // An opponent far from everything, its agent switched off so the test moves it.
    AIManager& AddOpponent() {
        GameObject& object = engine.CreateGameObject("Opponent");
        object.layer = engine::Physics::NameToLayer("AI");
        object.transform.SetPosition(away);
        auto& outfit = object.AddComponent<DressUpManager>();
        for (const DressType slot : {DressType::Head, DressType::Clothes, DressType::Feet}) {
            // A theme of -1 means nothing is worn. The slots keep this order, so index 2 is Feet.
            outfit.EquippedItemsArray().push_back({slot, -1, false});
        }
        auto& body = object.AddComponent<engine::CapsuleCollider>();
        body.radius = 0.35f;
        body.height = 1.8f;
        body.center = {0.0f, 0.9f, 0.0f};
        auto& agent = object.AddComponent<engine::nav::NavAgent>();
        agent.SetEnabled(false);
        auto& ai = object.AddComponent<AIManager>();
        // The agent is switched off but still holds the target, which is where Target reads the
        // opponent's choice.
        ai.aiDestinationSetter = &agent;
        ai.dressUpManager = &outfit;
        return ai;
    }

    void Step(float seconds = stepSeconds) {
        // Adding 0.5 rounds to the nearest frame count, so float error in the division cannot lose
        // a frame: 1.9 s gives 95 frames and 1.96 s gives 98.
        for (int i = 0; i < static_cast<int>(seconds / stepSeconds + 0.5f); ++i) {
            engine.Step(stepSeconds);
        }
    }

    static std::int32_t WornTheme(const AIManager& ai, DressType slot) {
        for (const EquippedItems& item : *ai.dressUpManager->equippedItemsArray) {
            if (item.equippedDressType == slot) {
                return item.indexOfDressThemeType;
            }
        }
        // A slot without an entry reads the same as an empty one.
        return -1;
    }
    static const engine::Transform* Target(const AIManager& ai) {
        return ai.aiDestinationSetter->target.Get();
    }

    // A seed whose first integer draw from [0, size) is `wanted`.
    void SeedFirstDraw(int size, int wanted) {
        // Tries seeds on a generator of its own, so the engine's is left untouched until the match
        // is found. The loop has no other end, so the wanted value must lie in the range. The
        // result holds for the very next draw only: seed right before the step that picks.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(0, size) == wanted) {
                engine.Rng().Seed(seed);
                return;
            }
        }
    }

    static constexpr float stepSeconds = 0.02f;
    static constexpr glm::vec3 away{50.0f, 0.0f, 50.0f};

    // Declared before the engine, which takes its path: the directory is made first and removed
    // last.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    GameplayHandler* round = nullptr;
};

TEST_F(AIManagerTest, DressesAfterTwoUninterruptedSecondsInAStationAndHeadsOn) {
    AddStation("Station", DressThemeType::Police, {0, 0, 0}, DressType::Clothes);
    // A second candidate, so that the target can change after dressing; with a single one it would
    // stay the same.
    AddStation("Elsewhere", DressThemeType::Royal, {20, 0, 0});
    round->dressThemeTypes = {DressThemeType::Police, DressThemeType::Royal};
    AIManager& ai = AddOpponent();
    Step(); // first frame: candidates and a first target
    ASSERT_NE(Target(ai), nullptr);

    ai.transform().SetPosition({0, 0, 0});
    Step(1.9f);
    ai.transform().SetPosition(away); // leaves after 1.9 s
    // A wait that ran on after the exit would pass two seconds here, 2.9 s after the entry.
    Step(1.0f);
    EXPECT_EQ(WornTheme(ai, DressType::Clothes), -1);

    const engine::Transform* targetBefore = Target(ai);
    ai.transform().SetPosition({0, 0, 0});
    // 98 frames, two short of two seconds. Had the 1.9 s of the first visit been kept, the piece
    // would be on long before this.
    Step(1.96f);
    EXPECT_EQ(WornTheme(ai, DressType::Clothes), -1);
    EXPECT_EQ(Target(ai), targetBefore);
    // Four more frames make 102, or 2.04 s without a break.
    Step(0.08f); // past two seconds in the volume
    EXPECT_EQ(WornTheme(ai, DressType::Clothes), static_cast<std::int32_t>(DressThemeType::Police));
    EXPECT_NE(Target(ai), targetBefore) << "it heads for its next target at once";
}

TEST_F(AIManagerTest, LeavingAnyOtherVolumeCancelsThePendingDressing) {
    AddStation("Station", DressThemeType::Police, {0, 0, 0});
    GameObject& other = engine.CreateGameObject("Spawned dress volume");
    other.transform.SetPosition({0.8f, 0, 0});
    other.AddComponent<engine::BoxCollider>().isTrigger = true;
    AIManager& ai = AddOpponent();

    ai.transform().SetPosition({0.4f, 0, 0}); // in both volumes
    Step(1.0f);
    // The capsule now spans -0.55 to 0.15 in x and still overlaps the station, which reaches from
    // -0.6 to 0.6. The station is thus not entered anew, and nothing starts the wait again in the
    // 3 s that follow.
    ai.transform().SetPosition({-0.2f, 0, 0}); // still in the station, out of the other one
    Step(3.0f);
    EXPECT_EQ(WornTheme(ai, DressType::Head), -1);
}

TEST_F(AIManagerTest, DressesInAVipStationItDoesNotTarget) {
    AddStation("VIP", DressThemeType::VIP_3, {0, 0, 0}, DressType::Feet, true);
    // The station's theme is not in the list and the station is VIP, so the opponent ends up with
    // no candidates at all; dressing depends on the contact, not on the target.
    round->dressThemeTypes = {DressThemeType::Police};
    AIManager& ai = AddOpponent();
    Step();
    EXPECT_TRUE(ai.itemsGameObjects.empty() && ai.itemsGameObjectsUsed.empty());

    ai.transform().SetPosition({0, 0, 0});
    Step(2.1f);
    EXPECT_EQ(WornTheme(ai, DressType::Feet), static_cast<std::int32_t>(DressThemeType::VIP_3));
    EXPECT_TRUE(ai.dressUpManager->equippedItemsArray->at(2).isVIP);
}

TEST_F(AIManagerTest, AfterAFirstPickOfBLaterCyclesVisitOnlyAAndC) {
    GameObject& a = AddStation("A", DressThemeType::Police, {0, 0, 0});
    GameObject& b = AddStation("B", DressThemeType::Royal, {5, 0, 0});
    GameObject& c = AddStation("C", DressThemeType::Street, {10, 0, 0});
    round->dressThemeTypes = {DressThemeType::Police, DressThemeType::Royal, DressThemeType::Street};
    // Fixes the first pick to index 1, which is B. It has to come before the opponent's first
    // frame, where that draw is made.
    SeedFirstDraw(3, 1);
    AIManager& ai = AddOpponent();
    Step();
    ASSERT_EQ(Target(ai), &b.transform);

    // The first cycle is three picks long: B, already made, and then A and C once each in either
    // order.
    std::vector<const engine::Transform*> firstCycle{Target(ai)};
    for (int pick = 0; pick < 2; ++pick) {
        ai.SetRandomTarget();
        firstCycle.push_back(Target(ai));
    }
    EXPECT_EQ(std::ranges::count(firstCycle, &a.transform), 1);
    EXPECT_EQ(std::ranges::count(firstCycle, &c.transform), 1);

    // Later cycles are two picks long. One A and one C in each pair leave no room for B. The order
    // inside a pair is random, so only counts are compared, over 20 cycles.
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<const engine::Transform*> picks;
        for (int pick = 0; pick < 2; ++pick) {
            ai.SetRandomTarget();
            picks.push_back(Target(ai));
        }
        EXPECT_EQ(std::ranges::count(picks, &a.transform), 1) << "cycle " << cycle;
        EXPECT_EQ(std::ranges::count(picks, &c.transform), 1) << "cycle " << cycle;
    }
}

TEST_F(AIManagerTest, ADuplicatedThemeListsItsStationsTwice) {
    GameObject& police = AddStation("Police", DressThemeType::Police, {0, 0, 0});
    GameObject& royal = AddStation("Royal", DressThemeType::Royal, {5, 0, 0});
    AddStation("Punk", DressThemeType::Punk, {10, 0, 0}); // not on the wheel
    round->dressThemeTypes = {DressThemeType::Police, DressThemeType::Royal, DressThemeType::Police};
    AIManager& ai = AddOpponent();
    Step();

    // Three picks make a full cycle, as Police is listed twice and Royal once. Comparing the whole
    // map also shows that Punk was not picked, since it would add a key.
    std::map<const GameObject*, int> cycle;
    cycle[&Target(ai)->gameObject()]++;
    for (int pick = 0; pick < 2; ++pick) {
        ai.SetRandomTarget();
        cycle[&Target(ai)->gameObject()]++;
    }
    EXPECT_EQ(cycle, (std::map<const GameObject*, int>{{&police, 2}, {&royal, 1}}));
}

TEST_F(AIManagerTest, WithoutCandidatesItStandsStillAndWithOneItKeepsIt) {
    AIManager& lonely = AddOpponent();
    Step();
    EXPECT_EQ(Target(lonely), nullptr);
    lonely.SetRandomTarget();
    EXPECT_EQ(Target(lonely), nullptr);

    GameObject& only = AddStation("Only", DressThemeType::Police, {0, 0, 0});
    round->dressThemeTypes = {DressThemeType::Police};
    // A new opponent is needed: the first one has already had the frame in which candidates are
    // gathered.
    AIManager& ai = AddOpponent();
    Step();
    for (int pick = 0; pick < 4; ++pick) {
        // The first pass checks the initial target, the later ones the target chosen after a
        // dressing.
        EXPECT_EQ(Target(ai), &only.transform) << "pick " << pick;
        ai.ChangeDress(DressThemeType::Police, DressType::Head, false);
    }
}

TEST_F(AIManagerTest, TheDeactivatorSwitchesOffOnlyCharactersOfTheAILayer) {
    GameObject& volume = engine.CreateGameObject("Deactivator");
    volume.AddComponent<engine::BoxCollider>().isTrigger = true;
    volume.AddComponent<AIDeactivatorAndTrigger>();
    AIManager& opponent = AddOpponent();
    AIManager& bystander = AddOpponent();
    // The layer is the only difference between the two, as both stand on the same spot in the same
    // frame.
    bystander.gameObject().layer = 0;

    opponent.transform().SetPosition({0, 0, 0});
    bystander.transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_FALSE(opponent.gameObject().activeSelf());
    EXPECT_TRUE(bystander.gameObject().activeSelf());
}

} // namespace
