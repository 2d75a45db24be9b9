/*
 * Moves a character against a single box wall and reads the resulting position straight after each
 * Move. Only the velocity test steps the engine, so the other results come from Move alone. Each
 * test changes one property of the wall or the controller from the same starting layout.
 */
#include "engine/physics/CharacterController.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// A character at the origin (radius 0.5) and a wall whose near face is the plane z = 2.
class CharacterControllerTest : public testing::Test {
protected:
    CharacterControllerTest() {
        controller.center = {0, 1, 0};
        wall.transform.SetPosition({0, 1, 2.5f});
        wall.AddComponent<engine::BoxCollider>().size = {20, 2, 1};
    }

    // Declaration order matters: the engine needs the directory's path, and the references below
    // need the engine. Destruction runs the other way, so the engine goes before its directory.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    GameObject& character = engine.CreateGameObject("character");
    engine::CharacterController& controller = character.AddComponent<engine::CharacterController>();
    GameObject& wall = engine.CreateGameObject("wall");
};

TEST_F(CharacterControllerTest, SlidesAlongAStaticWallAndStopsAtIt) {
    const auto flags = controller.Move({3, 0, 3});
    const glm::vec3 p = character.transform.position();
    EXPECT_TRUE(engine::physics::HasFlag(flags, engine::physics::CollisionFlags::Sides));
    EXPECT_NEAR(p.z, 1.5f, 0.01f); // touching the wall, not in it
    EXPECT_NEAR(p.x, 3.0f, 0.01f); // the part along the wall survives
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

TEST_F(CharacterControllerTest, ALongMoveDoesNotTunnelThroughAThinWall) {
    // The wall now spans z = 2.475 to 2.525, so testing only the end position at z = 50 would miss
    // it.
    wall.GetComponent<engine::BoxCollider>()->size = {20, 2, 0.05f};
    controller.Move({0, 0, 50});
    EXPECT_LT(character.transform.position().z, 2.5f);
}

TEST_F(CharacterControllerTest, TriggersAndMovingBodiesDoNotBlock) {
    for (const bool trigger : {true, false}) {
        auto* box = wall.GetComponent<engine::BoxCollider>();
        box->isTrigger = trigger;
        // The trigger pass must come first: the Rigidbody added here stays on the wall, and would
        // otherwise be a second reason for the character to pass.
        if (!trigger) {
            wall.AddComponent<engine::Rigidbody>();
        }
        character.transform.SetPosition({0, 0, 0});
        controller.Move({0, 0, 5});
        EXPECT_FLOAT_EQ(character.transform.position().z, 5.0f) << "trigger " << trigger;
    }
}

TEST_F(CharacterControllerTest, DisabledOrInactiveControllerDoesNotMove) {
    controller.SetEnabled(false);
    controller.Move({0, 0, 1});
    EXPECT_EQ(character.transform.position(), glm::vec3(0));
    controller.SetEnabled(true);
    // Ending at 1 and not 2 shows that the move made while disabled was dropped, not saved up.
    controller.Move({0, 0, 1});
    EXPECT_FLOAT_EQ(character.transform.position().z, 1.0f);
}

TEST_F(CharacterControllerTest, SeesTheWallWhereItIsNow) {
    wall.transform.SetPosition({0, 1, 20});
    // No step runs after the wall moves. A stale wall would stop the character near z = 1.5.
    controller.Move({0, 0, 5});
    EXPECT_FLOAT_EQ(character.transform.position().z, 5.0f);
}

TEST_F(CharacterControllerTest, VelocityIsTheLastMoveOverTheFrameTime) {
    engine.Step(0.5f);
    controller.Move({1, 0, 0});
    // Divides by the clock's own deltaTime, so the check holds whatever the clock made of the 0.5
    // passed to Step.
    EXPECT_NEAR(controller.velocity().x, 1.0f / engine.Clock().deltaTime, 1e-4f);
}

} // namespace
