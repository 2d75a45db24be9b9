/*
 * Moves a standing capsule against small sets of obstacles and checks where it stops, which
 * contact flags it reports and that it overlaps nothing afterwards. MoveCapsule returns a motion,
 * not a new capsule, so tests apply it to the same start with Translated before looking at the
 * final position. Expected stops follow from the obstacle face and the capsule radius, within a
 * tolerance. The last fixture makes such moves through a CollisionScene, which also chooses the
 * obstacles by layer and kind.
 */
#include "engine/physics/MoveCapsule.h"

#include "engine/physics/CollisionScene.h"
#include "engine/physics/Overlap.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace engine::physics {
namespace {

constexpr float capsuleRadius = 0.5f;
// Covers the small gap the mover leaves between the capsule and a surface it pushed it out of.
constexpr float tolerance = 5e-3f;

Capsule CharacterAt(float x, float z) {
    return StandingCapsule({x, 0, z}, 2.0f, capsuleRadius);
}
// Holds only for an upright capsule whose pointA is the lower end of the axis, because the lowest
// point is taken to be one radius straight below it.
glm::vec3 FeetOf(const Capsule& capsule) {
    return capsule.pointA - glm::vec3(0, capsule.radius, 0);
}

// A wall whose near face is the plane x = 2, `thickness` deep, 20 long in z.
Box WallAtX2(float thickness) {
    // A thickness of 0 gives a box with a zero half extent, whose near face is still at x = 2.
    return Box{{2 + thickness / 2, 1, 0}, {thickness / 2, 2, 10}};
}

// Overlaps also answers true for exact contact, so a false result here needs a real gap, however
// small.
bool OverlapsAny(const Capsule& capsule, const std::vector<Shape>& obstacles) {
    for (const Shape& obstacle : obstacles) {
        if (Overlaps(Shape{capsule}, obstacle)) {
            return true;
        }
    }
    return false;
}

TEST(MoveCapsuleTest, FreeMotionIsTakenWhole) {
    const std::vector<Shape> obstacles{WallAtX2(1)};
    // The capsule's side reaches 1.2 + 0.5 = 1.7, short of the wall at 2, so neither the motion
    // nor the flags may show a contact.
    const auto result = MoveCapsule(CharacterAt(0, 0), {1.2f, 0, -3}, obstacles);
    EXPECT_LT(glm::distance(result.motion, glm::vec3(1.2f, 0, -3)), 1e-5f);
    EXPECT_EQ(result.flags, CollisionFlags::None);
}

TEST(MoveCapsuleTest, DiagonalPushIntoAWallSlidesAlongIt) {
    const std::vector<Shape> obstacles{WallAtX2(1)};
    // Only the part of the motion into the wall is lost: x stops at 1.5 while z keeps its full 3.
    // The exact check on y makes sure that an upright wall does not lift or lower the capsule.
    const auto result = MoveCapsule(CharacterAt(0, 0), {3, 0, 3}, obstacles);
    const Capsule moved = Translated(CharacterAt(0, 0), result.motion);
    EXPECT_NEAR(result.motion.x, 2 - capsuleRadius, tolerance);
    EXPECT_NEAR(result.motion.z, 3, tolerance);
    EXPECT_EQ(result.motion.y, 0.0f);
    EXPECT_FALSE(OverlapsAny(moved, obstacles));
    EXPECT_EQ(result.flags, CollisionFlags::Sides);
}

struct TunnelCase {
    std::string name;
    float wallThickness;
    glm::vec3 motion;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TunnelCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveCapsuleTunnelTest : public testing::TestWithParam<TunnelCase> {};

// However long the motion and thin the wall, the capsule ends on its own side, touching it.
TEST_P(MoveCapsuleTunnelTest, NeverPassesThroughAWall) {
    const TunnelCase& c = GetParam();
    const std::vector<Shape> obstacles{WallAtX2(c.wallThickness)};
    const auto result = MoveCapsule(CharacterAt(0, 0), c.motion, obstacles);
    const Capsule moved = Translated(CharacterAt(0, 0), result.motion);
    // Only x is compared, since how far the capsule slides in z differs by case. A capsule that
    // got through would end beyond x = 2.
    EXPECT_NEAR(FeetOf(moved).x, 2 - capsuleRadius, tolerance);
    EXPECT_FALSE(OverlapsAny(moved, obstacles));
}

INSTANTIATE_TEST_SUITE_P(LongMotions, MoveCapsuleTunnelTest,
                         testing::Values(TunnelCase{"HeadOn", 0.02f, {100, 0, 0}},
                                         TunnelCase{"HeadOnIntoAFlatWall", 0.0f, {1000, 0, 0}},
                                         TunnelCase{"SteepAngle", 0.02f, {50, 0, 5}},
                                         TunnelCase{"ShallowAngle", 0.0f, {8, 0, -9}},
                                         TunnelCase{"OneLongStep", 0.05f, {2.9f, 0, 0}}),
                         [](const testing::TestParamInfo<TunnelCase>& testInfo) {
                             // The returned name becomes part of the test name, so it must be
                             // unique in the list and hold only letters, digits or underscores.
                             return testInfo.param.name;
                         });

// Walls along x = 2 and z = 3 meet in an inside corner.
class MoveCapsuleCornerTest : public testing::Test {
protected:
    const std::vector<Shape> obstacles{WallAtX2(0.5f), Box{{0, 1, 3.25f}, {10, 2, 0.25f}}};
    // Where the feet stand when the capsule touches both walls: (1.5, 0, 2.5).
    const glm::vec3 corner{2 - capsuleRadius, 0, 3 - capsuleRadius};
};

TEST_F(MoveCapsuleCornerTest, StopsInTheCorner) {
    const auto result = MoveCapsule(CharacterAt(0, 0), {6, 0, 4}, obstacles);
    const Capsule moved = Translated(CharacterAt(0, 0), result.motion);
    // Twice the tolerance, because each of the two walls may add its own small gap.
    EXPECT_LT(glm::distance(FeetOf(moved), corner), 2 * tolerance);
    EXPECT_FALSE(OverlapsAny(moved, obstacles));
    EXPECT_EQ(result.flags, CollisionFlags::Sides);

    // Pushing on from the corner must not creep: sliding along one wall leads straight into the
    // other, so almost no motion remains.
    const auto again = MoveCapsule(moved, {1, 0, 1}, obstacles);
    EXPECT_LT(glm::length(again.motion), tolerance);
}

TEST(MoveCapsuleTest, AGapNarrowerThanTheCapsuleStopsIt) {
    // Two posts 0.9 apart across the path of a capsule 1.0 wide.
    const std::vector<Shape> obstacles{Box{{-0.7f, 1, 3}, {0.25f, 2, 0.25f}},
                                       Box{{0.7f, 1, 3}, {0.25f, 2, 0.25f}}};
    // Pushing away from one post leads into the other. The round front enters the gap a little:
    // with the post edges at x = ±0.45 and z = 2.75, the axis can get to about 2.75 - sqrt(0.25 -
    // 0.2025) = 2.53.
    const auto result = MoveCapsule(CharacterAt(0, 0), {0, 0, 10}, obstacles);
    const Capsule moved = Translated(CharacterAt(0, 0), result.motion);
    EXPECT_LT(moved.pointA.z, 3.0f);
    EXPECT_FALSE(OverlapsAny(moved, obstacles));
}

TEST(MoveCapsuleTest, FloorAndCeilingContactsAreFlaggedBelowAndAbove) {
    const std::vector<Shape> obstacles{Box{{0, -0.5f, 0}, {10, 0.5f, 10}}, Box{{0, 3.5f, 0}, {10, 0.5f, 10}}};
    // The feet start on the floor's top at y = 0, so the downward part is lost while x keeps its
    // full 1.
    const auto down = MoveCapsule(CharacterAt(0, 0), {1, -0.3f, 0}, obstacles);
    EXPECT_EQ(down.flags, CollisionFlags::Below);
    EXPECT_NEAR(down.motion.y, 0, tolerance);
    EXPECT_NEAR(down.motion.x, 1, tolerance);

    // The head starts at 2 and the ceiling is at 3, which leaves 1 to rise. Standing on the floor
    // at the start must not add Below.
    const auto up = MoveCapsule(CharacterAt(0, 0), {0, 5, 0}, obstacles);
    EXPECT_EQ(up.flags, CollisionFlags::Above);
    EXPECT_NEAR(up.motion.y, 1, tolerance);
}

TEST(MoveCapsuleTest, AStartInsideAnObstacleIsPushedOutTheShortWay) {
    // Axis inside a box that extends 0.3 beyond it towards -x: out through that face.
    const std::vector<Shape> obstacles{Box{{0.7f, 1, 0}, {1, 2, 5}}};
    // Even a zero motion resolves an overlap at the start. Leaving through the near face takes 0.3
    // + 0.5 = 0.8, against 1.7 + 0.5 = 2.2 through the far one.
    const auto result = MoveCapsule(CharacterAt(0, 0), glm::vec3(0), obstacles);
    const Capsule moved = Translated(CharacterAt(0, 0), result.motion);
    EXPECT_NEAR(result.motion.x, -0.8f, tolerance);
    EXPECT_NEAR(result.motion.z, 0, tolerance);
    EXPECT_FALSE(OverlapsAny(moved, obstacles));
}

TEST(MoveCapsuleTest, AnOffCentrePushIntoAPostGlancesOffToTheFreeSide) {
    const std::vector<Shape> obstacles{Capsule{{0.1f, 0, 3}, {0.1f, 2, 3}, 0.5f}};
    // The post's axis is 0.1 to the right of the path, so the contact pushes towards -x. First
    // contact comes when the axes are 1.0 apart, at z = 3 - sqrt(1 - 0.01), about 2.005.
    const auto result = MoveCapsule(CharacterAt(0, 0), {0, 0, 6}, obstacles);
    const Capsule moved = Translated(CharacterAt(0, 0), result.motion);
    EXPECT_LT(result.motion.x, -0.1f);
    EXPECT_LT(result.motion.z, 3.0f);
    EXPECT_FALSE(OverlapsAny(moved, obstacles));
    EXPECT_EQ(result.flags, CollisionFlags::Sides);
}

// The character walks through a trigger, past a moving body, and against a wall on its mask.
class SceneMoveTest : public testing::Test {
protected:
    // These three constants serve as record ids, the first field of a ShapeRecord. The layer is
    // the third field.
    static constexpr std::uint32_t characterLayerIndex = 1;
    static constexpr std::uint32_t triggerLayerIndex = 2;
    static constexpr std::uint32_t wallLayerIndex = 3;
    static constexpr int wallLayer = 4;

    void SetUp() override {
        for (const ShapeRecord& record : Records()) {
            scene.Add(record);
        }
    }

    // Kept apart from SetUp so that a second scene can be filled from the same records in reverse
    // order.
    static std::vector<ShapeRecord> Records() {
        return {
            {characterLayerIndex, CharacterAt(0, 0), 0, false, false},
            {triggerLayerIndex, Box{{0, 1, 2}, {1, 1, 0.5f}}, wallLayer, true, true},
            {wallLayerIndex, Box{{0, 1, 6.5f}, {5, 2, 0.5f}}, wallLayer, false, true},
            {4, Box{{0, 1, 4}, {1, 1, 0.2f}}, wallLayer, false, false}, // a moving body's collider
            {5, Box{{-3, 1, 0}, {0.5f, 2, 5}}, 0, false, true},         // a static wall on another layer
        };
    }

    CollisionScene scene;
    const LayerMask solid = LayerMask::Of(wallLayer);
};

TEST_F(SceneMoveTest, WalksThroughTriggersAndMovingBodiesUpToTheWall) {
    const Capsule start = CharacterAt(0, 0);
    // The trigger and the moving body are on the solid layer as well, so the mask alone does not
    // decide what blocks: the obstacle must also be static and not a trigger. The wall's near face
    // is at 6.5 - 0.5 = 6.
    const auto result = scene.MoveCapsule(start, {0, 0, 10}, solid);
    EXPECT_NEAR(result.motion.z, 6 - capsuleRadius, tolerance);

    // The move was given a capsule and no id, so the record is placed by hand. At z = 2 the
    // character is inside the trigger and ends at 2.5, short of the body that begins at 3.8.
    scene.SetShape(characterLayerIndex, Translated(start, {0, 0, 2}));
    EXPECT_EQ(scene.Overlapping(characterLayerIndex), (std::vector<std::uint32_t>{triggerLayerIndex}));
}

TEST_F(SceneMoveTest, ShapesOffTheSolidMaskDoNotBlock) {
    const auto result = scene.MoveCapsule(CharacterAt(0, 0), {-10, 0, 0}, solid);
    EXPECT_NEAR(result.motion.x, -10, 1e-4f);
    // The character's own record is on layer 0 at the starting place, yet it does not block
    // because it is not static. The wall's face at -2.5 stops the axis at -2.
    const auto blocked = scene.MoveCapsule(CharacterAt(0, 0), {-10, 0, 0}, LayerMask::Of(0));
    EXPECT_NEAR(blocked.motion.x, -2.5f + capsuleRadius, tolerance);
}

// The same move gives bit-identical results, whatever order the scene was filled in.
TEST_F(SceneMoveTest, IsDeterministic) {
    CollisionScene reversed;
    auto records = Records();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        reversed.Add(*it);
    }
    Capsule a = CharacterAt(0.3f, 0.1f);
    Capsule b = a;
    const LayerMask everything = LayerMask::All();
    bool metTheWall = false;
    for (int frame = 0; frame < 200; ++frame) {
        // The x part averages to zero over 7 frames, while z averages 0.09 a frame. That makes
        // about 18 units of forward drift in 200 frames, enough to reach the wall at 6.
        const glm::vec3 motion{0.07f * ((frame % 7) - 3), 0, 0.09f * ((frame % 5) - 1)};
        const auto first = scene.MoveCapsule(a, motion, everything);
        const auto second = reversed.MoveCapsule(b, motion, everything);
        // Compared exactly on purpose: each scene advances its own capsule, so any rounding
        // difference would carry into later frames.
        ASSERT_EQ(first.motion, second.motion) << "frame " << frame;
        ASSERT_EQ(first.flags, second.flags) << "frame " << frame;
        // Repeating the call with the same input shows that one move leaves nothing behind that
        // alters the next.
        ASSERT_EQ(scene.MoveCapsule(a, motion, everything).motion, first.motion);
        a = Translated(a, first.motion);
        b = Translated(b, second.motion);
        metTheWall = metTheWall || HasFlag(first.flags, CollisionFlags::Sides);
    }
    // Without a side contact the loop would have compared only free motion, where the order of
    // obstacles hardly matters.
    EXPECT_TRUE(metTheWall);
}

} // namespace
} // namespace engine::physics
