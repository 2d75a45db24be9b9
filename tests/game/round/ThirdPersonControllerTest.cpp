/*
 * Checks how joystick deflection becomes walking, turning and the animator's velocity value. The
 * fixture wires a controller, an animator and a joystick rig to one player; a test holds a
 * deflection, steps frames of a sixtieth of a second and reads the position, yaw or animator. A
 * held deflection stays until it is changed, so the character keeps walking through later frames.
 * Further tests stop it by time scale, by a disabled joystick and by a wall, and the last one
 * teleports it.
 */
#include "game/round/ThirdPersonController.h"

#include "engine/Engine.h"
#include "engine/SmoothDamp.h"
#include "engine/physics/BoxCollider.h"
#include "game/round/JoystickRig.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

constexpr float frameSeconds = 1.0f / 60.0f;

// A player character on open ground at the origin, steered by the joystick rig.
class ThirdPersonControllerTest : public testing::Test {
protected:
    ThirdPersonControllerTest() {
        auto& controller = player.AddComponent<engine::CharacterController>();
        controller.center = {0, 1, 0};
        movement.characterController = &controller;
        movement.animator = &player.AddComponent<engine::Animator>();
        movement.variableJoystick = &rig.Joystick();
        movement.speed = 5.0f;
        movement.turnSmoothTime = 0.1f;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(frameSeconds);
        }
    }
    glm::vec3 Position() const { return player.transform.position(); }
    // Wrapped into 0 to 360, so a heading of -90 reads as 270.
    float Yaw() const { return engine::Repeat(player.transform.eulerAngles().y, 360.0f); }
    float AnimatorVelocity() const { return movement.animator->GetFloat("velocity"); }

    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    roundtest::JoystickRig rig{engine};
    GameObject& player = engine.CreateGameObject("Player");
    ThirdPersonController& movement = player.AddComponent<ThirdPersonController>();
};

TEST_F(ThirdPersonControllerTest, FullDiagonalDeflectionMovesAtSpeedNotFaster) {
    rig.Hold({3, 3}); // far past the rim in both axes
    // The first frame is the one that sees the drag, so the distance is measured from after it: 60
    // frames at speed 5 are 5 units.
    Frames(1);
    const glm::vec3 start = Position();
    Frames(60);
    EXPECT_NEAR(glm::distance(start, Position()), movement.speed * 60 * frameSeconds, 1e-3f);
    EXPECT_NEAR(Position().x, Position().z, 1e-4f);
    EXPECT_NEAR(AnimatorVelocity(), 1.0f, 1e-5f);
}

TEST_F(ThirdPersonControllerTest, DeflectionBelowATenthNeitherMovesNorTurnsButReachesTheAnimator) {
    rig.Hold({0.06f, -0.06f}); // length 0.085
    Frames(30);
    EXPECT_EQ(Position(), glm::vec3(0));
    EXPECT_EQ(player.transform.rotation(), glm::quat(1, 0, 0, 0));
    // The animator gets the raw length, about 0.085, even though that is too small to walk or
    // turn.
    EXPECT_NEAR(AnimatorVelocity(), std::sqrt(2.0f) * 0.06f, 1e-4f);
}

TEST_F(ThirdPersonControllerTest, TurnsTowardsTheDirectionOfTheJoystick) {
    struct Case {
        glm::vec2 deflection;
        float yaw;
    };
    // Yaw is counted from +z towards +x, so a joystick pushed right means 90. Each case starts
    // from the heading the previous one left, and the last crosses the wrap from 270 to 0.
    for (const Case c : {Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, 270}, Case{{0, 1}, 0}}) {
        rig.Hold(c.deflection);
        // One second is ten times the smoothing time of 0.1 s, enough to settle within half a
        // degree.
        Frames(60);
        // DeltaAngle takes the shorter way round, so 359.8 counts as 0.2 away from 0.
        EXPECT_NEAR(engine::DeltaAngle(Yaw(), c.yaw), 0.0f, 0.5f) << c.deflection.x << "," << c.deflection.y;
    }
}

TEST_F(ThirdPersonControllerTest, TurningIsSmoothedOverFrames) {
    rig.Hold({1, 0});
    Frames(2); // the frame that sees the drag, then one more
    // The target is 90: the lower bound shows that the turn has begun, the upper one that it did
    // not jump there.
    EXPECT_GT(Yaw(), 1.0f);
    EXPECT_LT(Yaw(), 80.0f);
}

TEST_F(ThirdPersonControllerTest, NothingMovesOrTurnsAtTimeScaleZero) {
    rig.Hold({1, 0});
    // Time stops in the middle of the turn, so any turning speed carried over would show in the
    // rotation.
    Frames(5);
    const glm::vec3 position = Position();
    const glm::quat rotation = player.transform.rotation();
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(Position(), position);
    EXPECT_EQ(player.transform.rotation(), rotation);
}

TEST_F(ThirdPersonControllerTest, ADisabledJoystickStopsTheCharacter) {
    rig.Hold({0, 1});
    Frames(10);
    rig.Object().SetActive(false);
    // The joystick is switched off while still held; one frame lets the character notice before
    // the resting place is taken.
    Frames(1);
    const glm::vec3 stopped = Position();
    Frames(30);
    EXPECT_EQ(Position(), stopped);
    EXPECT_EQ(AnimatorVelocity(), 0.0f);
}

TEST_F(ThirdPersonControllerTest, WallsStopTheWalkButNotATeleport) {
    GameObject& wall = engine.CreateGameObject("Wall");
    wall.transform.SetPosition({0, 1, 3});
    wall.AddComponent<engine::BoxCollider>().size = {10, 2, 1};
    rig.Hold({0, 1});
    Frames(120);
    // The wall's near face is at z = 2.5 and the character's centre stops half a unit before it.
    // Unblocked, 120 frames would have carried it 10 units.
    EXPECT_NEAR(Position().z, 2.0f, 0.01f);

    GameObject& destination = engine.CreateGameObject("Destination");
    destination.transform.SetPosition({0, 0, 6});
    destination.transform.SetEulerAngles({0, 45, 0});
    movement.ChangePlayerPositionAndRotation(destination.transform);
    // No frame is stepped before these checks, because the joystick is still held and would walk
    // the player on.
    EXPECT_EQ(Position(), glm::vec3(0, 0, 6));
    EXPECT_NEAR(player.transform.eulerAngles().y, 45.0f, 1e-3f);
    // The controller must be enabled after the teleport, or the character could not go on walking.
    EXPECT_TRUE(movement.characterController->enabled());
}

} // namespace
