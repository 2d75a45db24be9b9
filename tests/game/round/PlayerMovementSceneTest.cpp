// The player's movement kit on the real "Gameplay" scene from content/: a tutorial round is
// started, its first popup closed, and the player walked with the joystick as the bot does.

#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/bot/JoystickSteering.h"
#include "game/round/DirectionArrow.h"
#include "game/round/InstructionsManager.h"
#include "game/round/LookAtCamera.h"
#include "game/round/PlayerManager.h"
#include "game/round/RoundSession.h"
#include "game/round/ThirdPersonCamera.h"
#include "game/round/ThirdPersonController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::RoundSession;

// Starts the tutorial round and closes its first popup, so play runs.
GameplayHandler& StartTutorialPlay(RoundSession& session) {
    // The checks here are EXPECT because gtest's ASSERT macros need a function that returns void.
    GameplayHandler& round = session.Load();
    EXPECT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
    // Gives up with a test failure after the default 3000 frames, which is 50 seconds of game
    // time.
    session.StepUntil([&] { return round.Phase() == RoundPhase::Play; });
    InstructionsManager::instance->GameplayInstructionsClose(0);
    session.Step();
    // The walks below need running time: at scale 0 the player stands still and WalkTo would use
    // up its frames.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    return round;
}

// How deep the player's capsule reaches into the shown walls (0: clear of them all).
float DepthInWalls(engine::Engine& engine, const engine::CharacterController& controller) {
    auto& world = engine.Module<engine::PhysicsWorld>();
    // std::get throws if the shape is of another kind, so this helper needs a capsule here and a
    // box for each wall.
    const auto capsule = std::get<engine::physics::Capsule>(controller.WorldShape());
    float depth = 0.0f;
    for (const auto& wall : world.Colliders(engine::Physics::GetMask({"Wall"}))) {
        const auto box = std::get<engine::physics::Box>(wall->WorldShape());
        const glm::vec3 lowest = capsule.pointA;
        // Clamping gives the point of the box nearest to the capsule's lower point, or that point
        // itself when it is inside. It treats the box as aligned with the world axes.
        const glm::vec3 nearest =
            glm::clamp(lowest, box.center - box.halfExtents, box.center + box.halfExtents);
        // Measured in x and z only, so height plays no part and the capsule is taken as upright.
        // With radius 0.5 and a wall face 0.3 away the depth is 0.2; a wall farther off than the
        // radius gives a negative value, which max drops. Once the axis is inside a box the result
        // is the full radius and grows no further.
        depth = std::max(depth, capsule.radius - glm::distance(glm::vec2(nearest.x, nearest.z),
                                                               glm::vec2(lowest.x, lowest.z)));
    }
    return depth;
}

// The members are initialised in order and each builds on earlier ones: the session needs the
// directory, the round needs the session, and the player and joystick come from the round. Keep
// that order. Play is already running when a test body starts.
class PlayerMovementSceneTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    RoundSession session{dir.Path()};
    GameplayHandler& round = StartTutorialPlay(session);
    engine::GameObject& player = *round.playerObject;
    engine::input::VariableJoystick& joystick =
        *player.GetComponent<ThirdPersonController>()->variableJoystick;
    JoystickSteering steering;

    // Steers the player to `point`; returns the deepest the capsule got into a wall on the way.
    float WalkTo(glm::vec3 point, int frameLimit = 3000) {
        float deepest = 0.0f;
        const auto& controller = *player.GetComponent<engine::CharacterController>();
        steering.WalkTo(session.Engine(), player.transform.position(), point);
        // Steering comes before the step so that the frame moves with the new stick position, and
        // the depth is taken after each frame so a brief overlap counts too. Running out of frames
        // is no failure here; callers that care check steering.Status().
        for (int i = 0; i < frameLimit && steering.Status() == SteeringStatus::Walking; ++i) {
            steering.Steer(session.Engine(), player.transform, joystick);
            session.Step();
            deepest = std::max(deepest, DepthInWalls(session.Engine(), controller));
        }
        return deepest;
    }
    [[nodiscard]] glm::vec3 Position() const { return player.transform.position(); }
};

TEST_F(PlayerMovementSceneTest, ThePlayerIsEquippedFromContent) {
    auto* movement = player.GetComponent<ThirdPersonController>();
    // Fatal, because the lines below dereference it.
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(movement->characterController.Get(), player.GetComponent<engine::CharacterController>());
    EXPECT_NE(movement->animator.Get(), nullptr);
    EXPECT_TRUE(movement->rigidbody->isKinematic);
    EXPECT_EQ(PlayerManager::instance.Get(), player.GetComponent<PlayerManager>());
    EXPECT_EQ(PlayerManager::instance->tickets, 7);
    ASSERT_TRUE(DirectionArrow::instance);
    EXPECT_TRUE(DirectionArrow::instance->gameObject().activeInHierarchy());
    EXPECT_EQ(DirectionArrow::instance->targets.size(), 2u);
    EXPECT_GT(Position().z, -24.0f); // on spawn point 4
}

TEST_F(PlayerMovementSceneTest, TheFirstTouchOfTheJoystickHidesTheSwipeHint) {
    // Shows that the hint was visible first, so the later check proves a change.
    ASSERT_TRUE(round.infinityTutorialImageGO->activeSelf());
    WalkTo(Position() + glm::vec3(0, 0, 2));
    EXPECT_FALSE(round.infinityTutorialImageGO->activeSelf());
    EXPECT_FALSE(joystick.canHideHandSwipe);
}

TEST_F(PlayerMovementSceneTest, TheBotWalksThePlayerAcrossTheArenaWithoutEnteringAWall) {
    const glm::vec3 start = Position();
    EXPECT_LT(WalkTo({14, 0, 25}), 0.01f);
    EXPECT_EQ(steering.Status(), SteeringStatus::Arrived);
    // Arriving would prove little if the start were near the goal; this distance shows a real
    // crossing.
    EXPECT_GT(glm::distance(start, Position()), 45.0f);
    EXPECT_NEAR(Position().y, 0.0f, 0.01f) << "the floor neither lifts nor sinks the character";

    // Pressing on into the corner walls does not take the player through them.
    EXPECT_LT(WalkTo({30, 0, 40}, 300), 0.01f);
    // The goal lies beyond both limits, so this walk is meant to end by its 300 frames. The depth
    // check alone is not enough: a player who had passed right through would read 0 again on the
    // far side.
    EXPECT_LT(Position().x, 18.0f);
    EXPECT_LT(Position().z, 28.0f);
}

TEST_F(PlayerMovementSceneTest, TheCameraHidesTheSouthWallWhileThePlayerStandsBeforeIt) {
    engine::Transform* southWall = round.tutorialEnvironment->transform.Find("Wall_South");
    ASSERT_NE(southWall, nullptr);
    engine::GameObject* south = &southWall->gameObject();
    WalkTo({0, 0, -26.5f});
    // Gives the wall's visibility time to follow the player's last move before it is read.
    session.Step(2);
    EXPECT_FALSE(south->GetComponent<engine::MeshRenderer>()->enabled());
    WalkTo({0, 0, -18});
    session.Step(2);
    EXPECT_TRUE(south->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(PlayerMovementSceneTest, TheArrowHidesAtItsTargetAndPointsAgainAwayFromIt) {
    DirectionArrow& arrow = *DirectionArrow::instance;
    // Copied, so both walks refer to the same point even if the arrow's targets change meanwhile.
    const glm::vec3 target = arrow.targets[0]->position();
    WalkTo(target);
    session.Step();
    EXPECT_LE(arrow.distance, DirectionArrow::hideDistance);
    EXPECT_FALSE(arrow.arrowGO->activeSelf());
    // Six units away must be more than hideDistance for the arrow to show again.
    WalkTo(target + glm::vec3(0, 0, -6));
    session.Step();
    EXPECT_TRUE(arrow.arrowGO->activeSelf());
}

TEST_F(PlayerMovementSceneTest, NothingMovesWhileAPopupPausesTheGame) {
    engine::Time::SetTimeScale(0.0f);
    // The stick is set once and stays pushed, so the same input that does nothing at scale 0 moves
    // the player when time runs again.
    session.Engine().Module<engine::input::Input>().SetStick({1, 0});
    const glm::vec3 before = Position();
    session.Step(30);
    EXPECT_EQ(Position(), before);
    engine::Time::SetTimeScale(1.0f);
    session.Step(30);
    // 30 frames are half a second, so this asks for an average of more than 2 units per second
    // along x.
    EXPECT_GT(Position().x, before.x + 1.0f);
}

TEST_F(PlayerMovementSceneTest, LookAtCameraTurnsTowardsThePlayerCameraAtPhysicsSteps) {
    engine::GameObject& tag = session.Engine().CreateGameObject("NameTag");
    tag.transform.SetPosition({5, 2, 5});
    auto& look = tag.AddComponent<LookAtCamera>();
    session.Step(3);
    // No target was set here, so the component has to find the round's player camera by itself.
    EXPECT_EQ(look.Target(), &round.playerCamera->transform);
    const glm::vec3 toCamera =
        glm::normalize(round.playerCamera->transform.position() - tag.transform.position());
    // Both are unit vectors, so a distance of 0.05 is an angle of about 2.9 degrees.
    EXPECT_LT(glm::distance(tag.transform.forward(), toCamera),
              0.05f); // the camera moved after the last step
}

} // namespace
