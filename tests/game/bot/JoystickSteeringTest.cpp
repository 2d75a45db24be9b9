/*
 * Drives a character through the real joystick, movement and physics code: the steering moves the
 * stick, the controller reads it, and an engine step moves the body. Tests place walls first, scan
 * the graph if the route should know them, then call the walk helper, which records how deep the
 * character ever got into a wall. That order matters because a scan sees only the colliders
 * present at that moment.
 */
#include "game/bot/JoystickSteering.h"

#include "engine/navigation/NavGraphModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/round/JoystickRig.h"
#include "game/round/ThirdPersonController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// A 20 x 20 floor with a character at (0, 0, -6) and the joystick rig, driven by the bot's
// steering; walls are added by the tests.
class JoystickSteeringTest : public testing::Test {
protected:
    // Runs after all members are built, so the rig and the player already exist and can be wired
    // together here.
    JoystickSteeringTest() {
        player.transform.SetPosition({0, 0, -6});
        auto& controller = player.AddComponent<engine::CharacterController>();
        controller.center = {0, 1, 0};
        auto& movement = player.AddComponent<ThirdPersonController>();
        movement.characterController = &controller;
        movement.variableJoystick = &rig.Joystick();
        movement.speed = 5.0f;
    }

    GameObject& Wall(glm::vec3 center, glm::vec3 size) {
        GameObject& wall = engine.CreateGameObject("Wall");
        wall.transform.SetPosition(center);
        wall.AddComponent<engine::BoxCollider>().size = size;
        return wall;
    }

    // A navigation graph whose obstacles are the scene's static colliders.
    void ScanGraph() {
        auto& physics = engine.Module<engine::PhysicsWorld>();
        // The grid starts at (-10, -10) and has 40 x 40 cells of 0.5, which covers the 20 x 20
        // floor exactly.
        engine.Module<engine::nav::NavGraphModule>().SetGraph(
            engine::nav::GridGraph({-10, 0, -10}, 40, 40, 0.5f), 0.5f, [&physics] {
                std::vector<engine::nav::Obstacle> obstacles;
                for (const auto& collider : physics.Colliders()) {
                    // Moving bodies such as the player must not become obstacles, or the walk
                    // would start inside a blocked area.
                    if (!engine::PhysicsWorld::IsMovingBody(*collider)) {
                        const auto bounds = collider->bounds();
                        // An obstacle is given as centre and half size, worked out from the
                        // collider's bounds.
                        obstacles.push_back(
                            {(bounds.min + bounds.max) * 0.5f, (bounds.max - bounds.min) * 0.5f});
                    }
                }
                return obstacles;
            });
        engine.Module<engine::nav::NavGraphModule>().Scan();
    }

    // Steers until the walk ends or `frames` pass; returns the final status.
    SteeringStatus Walk(glm::vec3 to, int frames = 1200) {
        // Starts a new walk from where the player stands now, so the helper can follow an earlier,
        // unfinished one.
        steering.WalkTo(engine, player.transform.position(), to);
        for (int i = 0; i < frames && steering.Status() == SteeringStatus::Walking; ++i) {
            // Steering comes before the step so that the step moves the player by this frame's
            // stick position.
            steering.Steer(engine, player.transform, rig.Joystick());
            engine.Step(1.0f / 60.0f);
            maxInsideWall = std::max(maxInsideWall, DepthInWalls());
        }
        return steering.Status();
    }

    // Measures on the ground plane how far a circle of radius 0.5 around the player reaches into a
    // wall. With the wall face 0.4 away the depth is 0.1; at 0.5 or more it is 0. Once the centre
    // is inside, the distance is 0 and the depth stays at 0.5.
    float DepthInWalls() {
        const glm::vec3 p = player.transform.position();
        float depth = 0.0f;
        for (const auto& collider : engine.Module<engine::PhysicsWorld>().Colliders()) {
            // Relies on the name that the wall helper gives its objects.
            if (collider->gameObject().name != "Wall") {
                continue;
            }
            const auto bounds = collider->bounds();
            const glm::vec2 nearest = glm::clamp(glm::vec2(p.x, p.z), glm::vec2(bounds.min.x, bounds.min.z),
                                                 glm::vec2(bounds.max.x, bounds.max.z));
            depth = std::max(depth, 0.5f - glm::distance(nearest, glm::vec2(p.x, p.z)));
        }
        return depth;
    }

    // Member order matters: the engine uses the directory, and the rig and player are created in
    // the engine.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    roundtest::JoystickRig rig{engine};
    GameObject& player = engine.CreateGameObject("Player");
    JoystickSteering steering;
    float maxInsideWall = 0.0f;
};

TEST_F(JoystickSteeringTest, WalksStraightToAPointOnOpenGroundAndLiftsTheFinger) {
    EXPECT_EQ(Walk({4, 0, 3}), SteeringStatus::Arrived);
    const glm::vec3 p = player.transform.position();
    EXPECT_LE(glm::distance(glm::vec2(p.x, p.z), glm::vec2(4, 3)), steering.arriveRadius);
    // One more step lets the release reach the joystick before it is checked.
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(rig.Joystick().IsHeld());
    EXPECT_EQ(rig.Joystick().Direction(), glm::vec2(0));
}

TEST_F(JoystickSteeringTest, GoesAroundAWallTheGraphKnowsWithoutEnteringIt) {
    Wall({-1, 1, 0}, {14, 2, 1}); // from x = -8 to 6, between the start and the goal
    ScanGraph();
    EXPECT_EQ(Walk({0, 0, 6}), SteeringStatus::Arrived);
    // More than one route point shows that the path bends, rather than the character sliding along
    // the wall.
    EXPECT_GT(steering.Route().size(), 1u);
    EXPECT_LT(maxInsideWall, 0.01f);
}

TEST_F(JoystickSteeringTest, GivesUpAgainstAWallItCannotPlanAround) {
    // The wall spans x from -10 to 10, the full width of the floor, so there is no way past it
    // either.
    Wall({0, 1, 0}, {20, 2, 1}); // no graph: the straight line runs into it
    EXPECT_EQ(Walk({0, 0, 6}), SteeringStatus::Unreachable);
    EXPECT_LT(player.transform.position().z, 0.0f);
    EXPECT_LT(maxInsideWall, 0.01f);
}

TEST_F(JoystickSteeringTest, APressThatDoesNotTakeIsTriedAgain) {
    // With the rig inactive the press cannot take hold. These ten frames must not leave the
    // steering believing that it holds the stick, or the walk below would never move.
    rig.Object().SetActive(false);
    steering.WalkTo(engine, player.transform.position(), {0, 0, 0});
    for (int i = 0; i < 10; ++i) {
        steering.Steer(engine, player.transform, rig.Joystick());
        engine.Step(1.0f / 60.0f);
    }
    rig.Object().SetActive(true);
    EXPECT_EQ(Walk({0, 0, 0}), SteeringStatus::Arrived);
}

} // namespace
