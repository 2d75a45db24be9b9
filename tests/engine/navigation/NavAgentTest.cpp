/*
 * Drives navigation agents through a real engine, one fixed frame at a time, and checks where they
 * walk, how they turn, when they plan again and what speed they report to the animator. The
 * fixture supplies a graph drawn as text, an agent and a target; a test then steps the engine and
 * reads the agent's status, position and plan count. Two table-driven tests change a transform
 * between steps and compare the agent with a freshly made twin. Tests that set no graph rely on
 * agents walking straight at the target.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/navigation/NavGraphModule.h"
#include "support/TempDir.h"
#include "tests/engine/navigation/GridPicture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace engine::nav {
namespace {

using test::Centre;
using test::GraphFromPicture;

constexpr float frameSeconds = 1.0f / 60.0f;

// A graph from a picture, an agent with an animator and a target object.
class NavAgentTest : public testing::Test {
protected:
    // Installs the drawn grid with no obstacle source, so what is walkable comes from the picture
    // alone.
    void UseGraph(const std::vector<std::string>& picture) {
        engine.Module<NavGraphModule>().SetGraph(GraphFromPicture(picture), 0.0f, nullptr);
    }

    NavAgent& MakeAgent(glm::vec3 at) {
        GameObject& object = engine.CreateGameObject("agent");
        object.transform.SetPosition(at);
        auto& agent = object.AddComponent<NavAgent>();
        agent.animator = &object.AddComponent<Animator>();
        agent.acceleration = 0.0f; // full speed at once keeps the arithmetic simple
        return agent;
    }

    Transform& MakeTarget(glm::vec3 at) {
        GameObject& object = engine.CreateGameObject("target");
        object.transform.SetPosition(at);
        return object.transform;
    }

    // Steps until the agent stops moving (or the frame budget runs out); checks every step.
    int WalkUntilStopped(NavAgent& agent, int maxFrames = 1200) {
        // Null when the test set no graph; the walkability check below is then skipped, as it is
        // for positions outside the grid.
        const GridGraph* graph = engine.Module<NavGraphModule>().Graph();
        for (int frame = 1; frame <= maxFrames; ++frame) {
            const glm::vec3 before = agent.transform().position();
            // Stepping comes before the status check, so an agent that still reports ReachedTarget
            // from an earlier walk gets one frame to notice that its target has moved.
            engine.Step(frameSeconds);
            const glm::vec3 after = agent.transform().position();
            // The distance covered in a frame is bounded by the speed: at 3.5 units per second
            // that is about 0.058 units. A jump to a waypoint or to the target would fail here,
            // and the 1e-4 only absorbs rounding.
            EXPECT_LE(glm::length(after - before), agent.maxSpeed * frameSeconds + 1e-4f)
                << "frame " << frame;
            if (graph && graph->NodeAt(after)) {
                EXPECT_TRUE(graph->IsWalkable(*graph->NodeAt(after)))
                    << "entered a blocked node at frame " << frame;
            }
            if (agent.Status() != AgentStatus::Moving) {
                return frame;
            }
        }
        // Running out of frames gives the same value as stopping on the last one, so callers check
        // Status() to tell whether the agent arrived. The default 1200 frames are 20 simulated
        // seconds.
        return maxFrames;
    }

    // Needs an agent with an animator, which MakeAgent gives it.
    [[nodiscard]] static float AnimatorVelocity(const NavAgent& agent) {
        return agent.animator->GetFloat(NavAgent::velocityParameter);
    }

    // Declared before the engine, which is built from its path: members are constructed in this
    // order and destroyed in reverse, so the directory outlives the engine.
    testsupport::TempDir dir;
    Engine engine{{dir.Path(), 1}};
};

// Column 4 is blocked in rows 1 to 4, so the way between the two sides leads through (4, 0).
const std::vector<std::string> wallWithGap = {
    "..........", //
    "....#.....", //
    "....#.....", //
    "....#.....", //
    "....#.....", //
};

TEST_F(NavAgentTest, WalksAroundAWallAndStopsAtTheTarget) {
    UseGraph(wallWithGap);
    NavAgent& agent = MakeAgent(Centre(1, 3));
    agent.target = &MakeTarget(Centre(8, 3));

    engine.Step(frameSeconds);
    EXPECT_EQ(agent.Status(), AgentStatus::Moving);
    EXPECT_FLOAT_EQ(AnimatorVelocity(agent), 1.0f) << "3.5 units per second reads as the top of the range";

    WalkUntilStopped(agent);
    EXPECT_EQ(agent.Status(), AgentStatus::ReachedTarget);
    EXPECT_LE(glm::length(agent.transform().position() - Centre(8, 3)), agent.endReachedDistance + 1e-4f);
    EXPECT_FLOAT_EQ(AnimatorVelocity(agent), 0.0f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(agent.PlanCount(), 1u) << "a still target needs one plan";
}

TEST_F(NavAgentTest, AnimatorVelocityIsTheHorizontalSpeedClampedToOne) {
    struct Case {
        float maxSpeed;
        float expected;
    };
    // Two speeds below the limit, the limit itself and one far above it. Even 6 units per second
    // covers just 0.1 units in the single step, so the agent is still walking towards its target
    // 17 units away when the value is read.
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.9f, 0.9f}, Case{1.0f, 1.0f}, Case{6.0f, 1.0f}}) {
        UseGraph({"....................", "....................", "...................."});
        NavAgent& agent = MakeAgent({1.5f, 3.0f, 1.5f}); // its own height is kept
        agent.maxSpeed = c.maxSpeed;
        agent.target = &MakeTarget({18.5f, 0.0f, 1.5f});
        engine.Step(frameSeconds);
        EXPECT_NEAR(AnimatorVelocity(agent), c.expected, 1e-4f) << "maxSpeed " << c.maxSpeed;
        EXPECT_FLOAT_EQ(agent.transform().position().y, 3.0f);
        // The cases share one engine, so the finished agent is switched off before the next one is
        // made.
        agent.gameObject().SetActive(false);
    }
}

TEST_F(NavAgentTest, TurnsTowardsWhereItWalks) {
    UseGraph({".....", ".....", ".....", ".....", "....."});
    NavAgent& agent = MakeAgent(Centre(0, 2));
    agent.target = &MakeTarget(Centre(4, 2)); // straight along +x: yaw 90
    // Half a second: time enough to finish the turn, while at 3.5 units per second the agent has
    // covered 1.75 of the 4 units and is still walking.
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(frameSeconds);
    }
    EXPECT_NEAR(agent.transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(NavAgentTest, FollowsATargetThatMovesAfterArrival) {
    UseGraph(wallWithGap);
    NavAgent& agent = MakeAgent(Centre(1, 3));
    Transform& target = MakeTarget(Centre(2, 3));
    agent.target = &target;
    WalkUntilStopped(agent);
    ASSERT_EQ(agent.Status(), AgentStatus::ReachedTarget);

    // Moves the same transform the agent already points to, now across the wall; the agent has to
    // see the change without being given its target again.
    target.SetPosition(Centre(8, 1));
    WalkUntilStopped(agent);
    EXPECT_EQ(agent.Status(), AgentStatus::ReachedTarget);
    EXPECT_LE(glm::length(agent.transform().position() - Centre(8, 1)), agent.endReachedDistance + 1e-4f);
    // One plan for each place the target stood.
    EXPECT_EQ(agent.PlanCount(), 2u);
}

TEST_F(NavAgentTest, ReplansWhenTheGraphIsRescanned) {
    auto& navigation = engine.Module<NavGraphModule>();
    std::vector<Obstacle> obstacles;
    // The callback captures the list by reference, so an obstacle added later is picked up by the
    // next Scan. The list has to be alive whenever a scan runs.
    navigation.SetGraph(GridGraph({0, 0, 0}, 10, 5, 1.0f), 0.0f, [&] { return obstacles; });
    navigation.Scan();
    NavAgent& agent = MakeAgent(Centre(1, 2));
    agent.target = &MakeTarget(Centre(8, 2));
    engine.Step(frameSeconds);
    // The straight line from (1, 2) to (8, 2) crosses eight nodes, yet two points remain.
    ASSERT_EQ(agent.RemainingPath().size(), 2u) << "open ground: one straight segment";

    // A wall across the straight line, with a gap at z = 0.
    obstacles.push_back({{4.5f, 0.5f, 3.0f}, {0.4f, 0.5f, 1.9f}});
    // The box spans z from 1.1 to 4.9 and x from 4.1 to 4.9. With radius 0 it blocks the node
    // centres at z = 1.5 to 4.5 in column 4 and leaves (4, 0), centred at z = 0.5, open.
    navigation.Scan();
    ASSERT_FALSE(navigation.Graph()->IsWalkable({4, 2}));
    WalkUntilStopped(agent);
    EXPECT_EQ(agent.Status(), AgentStatus::ReachedTarget);
    // The target never moved, so the second plan comes from the rescan.
    EXPECT_EQ(agent.PlanCount(), 2u);
}

TEST_F(NavAgentTest, HoldsStillWhenItMayNotMoveOrTimeStands) {
    UseGraph(wallWithGap);
    NavAgent& agent = MakeAgent(Centre(1, 3));
    agent.target = &MakeTarget(Centre(8, 3));
    engine.Step(frameSeconds);
    // Serves as the reference for each hold below: as long as the agent does not move, the same
    // position stays valid for the next check.
    const glm::vec3 walking = agent.transform().position();

    agent.canMove = false;
    engine.Step(frameSeconds);
    EXPECT_EQ(agent.transform().position(), walking);
    EXPECT_FLOAT_EQ(AnimatorVelocity(agent), 0.0f);

    agent.canMove = true;
    engine::Time::SetTimeScale(0.0f);
    engine.Step(frameSeconds);
    EXPECT_EQ(agent.transform().position(), walking);
    // The scale is set through a static call, not on this fixture's engine, and has to be restored
    // for the last step to move the agent. The check before it is an EXPECT, which carries on
    // after a failure, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);

    agent.SetEnabled(false);
    engine.Step(frameSeconds);
    EXPECT_EQ(agent.transform().position(), walking);

    agent.SetEnabled(true);
    engine.Step(frameSeconds);
    EXPECT_NE(agent.transform().position(), walking) << "enabled again, it walks on";
}

TEST_F(NavAgentTest, StandsStillWithoutARoute) {
    UseGraph({
        ".......", //
        "....###", //
        "....#..", //
        "....###", //
    });
    NavAgent& agent = MakeAgent(Centre(1, 2));
    // (5, 2) is walkable but lies in a pocket closed off by blocked nodes, so the goal is valid
    // and only the route is missing.
    agent.target = &MakeTarget(Centre(5, 2));
    engine.Step(frameSeconds);
    EXPECT_EQ(agent.Status(), AgentStatus::Unreachable);
    EXPECT_EQ(agent.transform().position(), Centre(1, 2));
    EXPECT_FLOAT_EQ(AnimatorVelocity(agent), 0.0f);

    agent.target = nullptr;
    engine.Step(frameSeconds);
    EXPECT_EQ(agent.Status(), AgentStatus::Idle);
}

TEST_F(NavAgentTest, WalksStraightWhereTheGraphDoesNotReach) {
    UseGraph({"...", "...", "..."});
    NavAgent& agent = MakeAgent(Centre(1, 1));
    agent.target = &MakeTarget({12.0f, 0.0f, 1.5f}); // beyond the graph's edge
    WalkUntilStopped(agent);
    EXPECT_EQ(agent.Status(), AgentStatus::ReachedTarget);
    EXPECT_NEAR(agent.transform().position().x, 12.0f, agent.endReachedDistance + 1e-4f);
}

// An agent that has walked a while turns exactly as a new agent standing in its place does, after
// its rotation was changed from outside between steps: what it keeps from the last step never
// stands in for the rotation it has now.
TEST_F(NavAgentTest, TurnsFromItsCurrentRotationAfterItWasTurnedFromOutside) {
    // One way to alter the agent's rotation between two steps, through its own transform or
    // through its parent's.
    struct Change {
        std::string name;
        std::function<void(Transform& agent, Transform& parent)> apply;
    };
    const std::vector<Change> changes = {
        {"turned by game code",
         [](Transform& agent, Transform&) {
             agent.SetRotation(EulerToQuat({0.0f, 200.0f, 0.0f}));
         }},
        {"put under a turned parent",
         [](Transform& agent, Transform& parent) { agent.SetParent(&parent, false); }},
        {"its parent turned",
         [](Transform& agent, Transform& parent) {
             agent.SetParent(&parent, true);
             // Written to the parent alone, after attaching: the agent's world rotation changes
             // though its own transform is not set again.
             parent.SetRotation(EulerToQuat({0.0f, 130.0f, 0.0f}));
         }},
        {"turned back to where it stood",
         [](Transform& agent, Transform&) { agent.SetRotation(agent.rotation()); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Transform& target = MakeTarget({30.0f, 0.0f, 0.0f}); // no graph: straight along +x
        Transform& parent = engine.CreateGameObject("parent").transform;
        parent.SetRotation(EulerToQuat({0.0f, 60.0f, 0.0f}));
        NavAgent& walker = MakeAgent({0.0f, 0.0f, 0.0f});
        walker.target = &target;
        // A third of a second, little more than one unit of the 30 to the target, so the agent is
        // in mid-walk and holds state from earlier steps.
        for (int frame = 0; frame < 20; ++frame) {
            engine.Step(frameSeconds);
        }
        change.apply(walker.transform(), parent);

        // Made after the change, so it has no earlier step to remember; both agents then take the
        // same single step.
        NavAgent& twin = MakeAgent({0.0f, 0.0f, 0.0f});
        twin.target = &target;
        twin.transform().SetParent(walker.transform().parent(), false);
        // Local values are copied under the same parent, because a detour through world space
        // could round them and the comparisons below are exact.
        twin.transform().SetLocalPosition(walker.transform().localPosition());
        twin.transform().SetLocalRotation(walker.transform().localRotation());
        engine.Step(frameSeconds);

        const glm::quat walked = walker.transform().rotation();
        const glm::quat expected = twin.transform().rotation();
        // Exact equality is intended: equal inputs through equal arithmetic give equal floats, so
        // even a slightly outdated rotation shows. The rotations set here are about y, which w and
        // y describe.
        EXPECT_EQ(walked.w, expected.w);
        EXPECT_EQ(walked.y, expected.y);
        EXPECT_EQ(walker.transform().position(), twin.transform().position());
        walker.gameObject().SetActive(false);
        twin.gameObject().SetActive(false);
    }
}

// An agent that has walked a while heads exactly where a new agent in its place heads, after its
// target's placement changed between steps: the target position it keeps is never a stale one.
TEST_F(NavAgentTest, HeadsForWhereTheTargetIsAfterTheTargetOrItsParentMoved) {
    // One way to change where the target is, through its own transform, its parent's or the
    // agent's target pointer.
    struct Change {
        std::string name;
        std::function<void(NavAgent& walker, Transform& target, Transform& holder)> apply;
    };
    const std::vector<Change> changes = {
        {"target moved",
         [](NavAgent&, Transform& target, Transform&) {
             target.SetPosition({0.0f, 0.0f, 20.0f});
         }},
        {"target's parent moved",
         [](NavAgent&, Transform&, Transform& holder) {
             // Takes the target from (30, 0, 10) to (5, 0, 0) in the world while its local
             // position stays (20, 0, 0), so watching the target's own values would miss it.
             holder.SetPosition({-15.0f, 0.0f, 0.0f});
         }},
        {"target's parent turned",
         [](NavAgent&, Transform&, Transform& holder) {
             holder.SetRotation(EulerToQuat({0.0f, 90.0f, 0.0f}));
         }},
        {"target moved to another parent",
         [](NavAgent&, Transform& target, Transform&) { target.SetParent(nullptr, false); }},
        {"another target given",
         [this](NavAgent& walker, Transform&, Transform&) {
             // No transform the agent was following changes here, just the pointer. The lambda
             // needs this because MakeTarget belongs to the fixture.
             walker.target = &MakeTarget({5.0f, 0.0f, -25.0f});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Transform& holder = engine.CreateGameObject("holder").transform;
        holder.SetPosition({10.0f, 0.0f, 10.0f});
        Transform& target = MakeTarget({0.0f, 0.0f, 0.0f});
        target.SetParent(&holder, false);
        target.SetLocalPosition({20.0f, 0.0f, 0.0f}); // no graph: straight at it
        NavAgent& walker = MakeAgent({0.0f, 0.0f, 0.0f});
        walker.target = &target;
        for (int frame = 0; frame < 20; ++frame) {
            engine.Step(frameSeconds);
        }
        change.apply(walker, target, holder);

        NavAgent& twin = MakeAgent(walker.transform().position());
        twin.transform().SetRotation(walker.transform().rotation());
        // Read from the walker, not from the local target, since one of the changes hands the
        // walker another one.
        twin.target = walker.target;
        engine.Step(frameSeconds);

        EXPECT_EQ(walker.transform().position(), twin.transform().position());
        EXPECT_EQ(walker.velocity(), twin.velocity());
        // Both are switched off so that they do not walk on through the steps of the next case.
        walker.gameObject().SetActive(false);
        twin.gameObject().SetActive(false);
    }
}

} // namespace
} // namespace engine::nav
