/*
 * Checks a DirectionArrow hung on a player who is moved around by hand. Each test builds the arrow
 * with MakeArrow, then calls StandAt, which moves the player and steps the engine one frame, and
 * reads the result from the arrow's fields and transform. The tutorial flag lives in a static
 * GameData record, so it is set up before an arrow exists and unloaded after each test.
 */
#include "game/round/DirectionArrow.h"

#include "engine/Engine.h"
#include "game/shell/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// An arrow on a player at the origin with its visible part as a child, two targets ahead.
class DirectionArrowTest : public testing::Test {
protected:
    void SetUp() override {
        auto record = std::make_unique<GameData>();
        record->isTutorial = true;
        GameData::SetInstance(std::move(record));
    }
    void TearDown() override { GameData::Unload(); }

    DirectionArrow& MakeArrow() {
        engine::Engine::ConstructionScope scope(engine);
        GameObject& arrowObject = engine.CreateGameObject("DirectionArrow", &player.transform);
        arrowObject.transform.SetLocalPosition({0, 0.1f, 0});
        GameObject& visible = engine.CreateGameObject("Arrow", &arrowObject.transform);
        auto& arrow = arrowObject.AddComponent<DirectionArrow>();
        // The fields are filled after AddComponent returns, while the construction scope is still
        // open.
        arrow.arrowGO = &visible;
        for (const glm::vec3 at : {glm::vec3(0, 0, 10), glm::vec3(8, 3, 0)}) {
            GameObject& target = engine.CreateGameObject("Target");
            target.transform.SetPosition(at);
            arrow.targets.emplace_back(&target.transform);
        }
        return arrow;
    }
    void StandAt(glm::vec3 position) {
        player.transform.SetPosition(position);
        engine.Step(1.0f / 60.0f);
    }

    // The order of these members matters: the engine needs the folder's path and the player needs
    // the engine, and destruction runs in reverse.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    GameObject& player = engine.CreateGameObject("Player");
};

TEST_F(DirectionArrowTest, HidesWithinTwoUnitsAndPointsAgainBeyond) {
    DirectionArrow& arrow = MakeArrow();
    StandAt({0, 0, 0});
    EXPECT_TRUE(arrow.arrowGO->activeSelf());
    // The distance is measured from the arrow, 0.1 above the player, so the 10 ahead gives the
    // root of 10² + 0.1².
    EXPECT_NEAR(arrow.distance, std::sqrt(100.0f + 0.01f), 1e-4f);

    // The target at z 10 is now 1.9 ahead, about 1.903 with the arrow's height.
    StandAt({0, 0, 8.1f});
    EXPECT_FALSE(arrow.arrowGO->activeSelf());

    StandAt({-5, 0, 0});
    EXPECT_TRUE(arrow.arrowGO->activeSelf());
    // The expected direction has no y part although the arrow hangs 0.1 above the target.
    const glm::vec3 forward = arrow.transform().forward();
    EXPECT_LT(glm::distance(forward, glm::normalize(glm::vec3(5, 0, 10))), 1e-4f);
}

TEST_F(DirectionArrowTest, PointsLevelAtTheNextTargetOnceMovedOn) {
    DirectionArrow& arrow = MakeArrow();
    arrow.SetTarget(1);
    StandAt({0, 0, 0});
    EXPECT_LT(glm::distance(arrow.transform().forward(), glm::vec3(1, 0, 0)), 1e-4f); // the target is 3 up
    arrow.SetTarget(5);                                                               // no such target
    // Indexes 0 and 1 exist, so 5 is past the end. From here target 1 is about 11.7 away, well
    // beyond the hiding range.
    StandAt({0, 0, 8});
    EXPECT_TRUE(arrow.arrowGO->activeSelf());
}

TEST_F(DirectionArrowTest, OutsideTheTutorialTheArrowIsSwitchedOffButStillRegisters) {
    // The flag has to change before MakeArrow, because the arrow is checked straight after
    // creation without a single engine step.
    GameData::Instance().isTutorial = false;
    DirectionArrow& arrow = MakeArrow();
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    EXPECT_EQ(DirectionArrow::instance.Get(), &arrow);
}

TEST_F(DirectionArrowTest, TheFirstArrowStaysTheInstance) {
    DirectionArrow& first = MakeArrow();
    MakeArrow();
    EXPECT_EQ(DirectionArrow::instance.Get(), &first);
}

} // namespace
