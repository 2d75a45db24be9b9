/*
 * Checks a camera that follows its target at an offset and hides the wall standing between them.
 * The fixture puts a player, a camera and a raycaster into an empty engine; the wall tests add
 * walls, move the player with StandAt() and then read the wall's renderer and the camera's
 * currentWallObject. That handle holds a single wall, so a wall has to be shown again before
 * another takes its place. The last two tests leave walls out and check the follow order and the
 * podium move.
 */
#include "game/round/ThirdPersonCamera.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// The camera at its play offsets behind a player at the origin; walls are 4 wide, 2 high.
class ThirdPersonCameraTest : public testing::Test {
protected:
    ThirdPersonCameraTest() {
        // The raycaster is a child of the camera, so it moves along with it.
        GameObject& raycaster = engine.CreateGameObject("Raycaster", &cameraObject.transform);
        camera.target = &player.transform;
        camera.raycasterTransfrom = &raycaster.transform;
        camera.offsetVector = {0, 11, -12};
        camera.offsetTargetPosition = {0, 5, 0};
        camera.layerMask = engine::Physics::GetMask({"Wall"});
    }

    // The collider is what the ray meets and the renderer is what gets switched off, which Shown()
    // reads. A centre at y = 1 stands the wall on the ground.
    GameObject& Wall(const char* name, glm::vec3 center, int layer) {
        GameObject& wall = engine.CreateGameObject(name);
        wall.layer = layer;
        wall.transform.SetPosition(center);
        wall.AddComponent<engine::BoxCollider>().size = {4, 2, 0.5f};
        wall.AddComponent<engine::MeshRenderer>();
        return wall;
    }
    static bool Shown(const GameObject& wall) { return wall.GetComponent<engine::MeshRenderer>()->enabled(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0f / 60.0f);
        }
    }
    // Puts the player at x (z = 0) and lets the camera catch up.
    void StandAt(float x) {
        player.transform.SetPosition({x, 0, 0});
        // With two frames the result does not depend on whether the ray is cast before or after
        // the camera moves within a frame.
        Frames(2);
    }

    // The order of these members matters: the engine needs the directory, and the objects below
    // are created in the engine. The constructor body runs after them.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    const int wallLayer = engine::Physics::NameToLayer("Wall");
    GameObject& player = engine.CreateGameObject("Player");
    GameObject& cameraObject = engine.CreateGameObject("PlayerCamera");
    ThirdPersonCamera& camera = cameraObject.AddComponent<ThirdPersonCamera>();
};

TEST_F(ThirdPersonCameraTest, WalkingOutFromBehindAWallShowsItAgain) {
    // On the line from the camera at (0, 11, -12) to the player at the origin, the height at z =
    // -1 is 11/12, about 0.9, so a wall from y = 0 to 2 blocks it.
    GameObject& wall = Wall("Wall", {0, 1, -1}, wallLayer);
    StandAt(0);
    EXPECT_FALSE(Shown(wall));
    EXPECT_EQ(camera.currentWallObject.Get(), &wall);

    StandAt(6);
    EXPECT_TRUE(Shown(wall));
    EXPECT_FALSE(camera.currentWallObject);
}

TEST_F(ThirdPersonCameraTest, PassingFromOneWallStraightBehindAnotherShowsTheFirst) {
    GameObject& first = Wall("First", {0, 1, -1}, wallLayer);
    GameObject& second = Wall("Second", {4, 1, -1}, wallLayer); // touching the first at x = 2
    StandAt(0);
    ASSERT_FALSE(Shown(first));
    // The second wall spans x = 2 to 6, so the ray passes from one hit to the next without a miss
    // between. Showing walls again only on a miss would leave the first one hidden.
    StandAt(4);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(camera.currentWallObject.Get(), &second);
}

TEST_F(ThirdPersonCameraTest, OnlyWallLayersWithinTheRayHide) {
    // Stands exactly where a wall is hidden in the other tests, so only its layer can make the
    // difference.
    GameObject& prop = Wall("Prop", {0, 1, -1}, 0);
    GameObject& farWall = Wall("FarWall", {0, 1, 20}, wallLayer); // behind the player
    StandAt(0);
    EXPECT_TRUE(Shown(prop));
    EXPECT_TRUE(Shown(farWall));
    EXPECT_FALSE(camera.currentWallObject);
}

TEST_F(ThirdPersonCameraTest, AWallWithoutAMeshIsRememberedAndForgotten) {
    GameObject& wall = Wall("Wall", {0, 1, -1}, wallLayer);
    // The collider stays, so the ray still hits an object that has no renderer to switch off.
    engine.Destroy(*wall.GetComponent<engine::MeshRenderer>());
    StandAt(0);
    EXPECT_EQ(camera.currentWallObject.Get(), &wall);
    StandAt(6);
    EXPECT_FALSE(camera.currentWallObject);
}

// Moves its object during Update, as the player's controller does.
class Mover : public engine::Component {
protected:
    void Update() override { transform().Translate({0, 0, 1}); }
};

TEST_F(ThirdPersonCameraTest, FollowsAfterAllPerFrameUpdates) {
    player.AddComponent<Mover>();
    Frames(3);
    const glm::vec3 target = player.transform.position();
    // Exact equality holds only if the camera moves after Mover in the same frame; moving before
    // it would leave the camera one unit behind in z.
    EXPECT_EQ(cameraObject.transform.position(), target + camera.offsetVector);
    // The target cancels out, leaving (0, 5, 0) - (0, 11, -12) = (0, -6, 12) before normalising.
    const glm::vec3 lookDirection =
        glm::normalize(target + camera.offsetTargetPosition - (target + camera.offsetVector));
    EXPECT_LT(glm::distance(cameraObject.transform.forward(), lookDirection), 1e-5f);
}

TEST_F(ThirdPersonCameraTest, PodiumTransitionRaisesTheHeightToTwoAtTwoUnitsPerSecond) {
    camera.offsetVector = {0, 0, -5};
    camera.PodiumCameraTransition();
    Frames(30);
    // 30 frames are half a second, which at 2 units per second gives 1.0; the tolerance is one
    // frame's step.
    EXPECT_NEAR(camera.offsetVector.y, 1.0f, 2.0f / 60.0f + 1e-4f);
    // 70 frames in all would reach about 2.33 if the rise did not stop. It may pass 2 by up to one
    // step, but must not end below it.
    Frames(40);
    EXPECT_NEAR(camera.offsetVector.y, 2.0f, 2.0f / 60.0f + 1e-4f);
    EXPECT_GE(camera.offsetVector.y, 2.0f);
    EXPECT_FLOAT_EQ(camera.offsetVector.z, -5.0f);
}

} // namespace
