/*
 * Checks how rotations are built from Euler angles, how Rotate adds a turn to the one held, and
 * how a component reaches its object's transform. The angle conversion is compared with a plain
 * reference that multiplies one quaternion per axis. The turn tests then use that conversion to
 * work out what Rotate should give. The last group attaches a component in several ways and
 * compares the transform it saw in Awake with the one on its object.
 */
#include "engine/Engine.h"
#include "support/TempDir.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::EulerToQuat;

// The rotation the angles stand for, built from one turn per axis: Z first, then X, then Y.
glm::quat AxisByAxis(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // A quaternion product applies its right factor first, so Z stands last. angleAxis takes
    // radians, hence the conversion above.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

TEST(EulerToQuatTest, MatchesOneTurnPerAxisForYawAloneAndForEveryOtherMix) {
    // The first six have yaw alone, with a negative zero and a full turn among them; {-0.0f, 90,
    // -0.0f} is a yaw alone as well, with signed zeros beside it. The others mix in X or Z.
    const std::vector<glm::vec3> angles{
        {0, 0, 0},   {0, -0.0f, 0},      {0, 37, 0},    {0, -120, 0},  {0, 360, 0}, {0, 1.5f, 0},  {25, 0, 0},
        {0, 0, -70}, {-0.0f, 90, -0.0f}, {10, 200, 15}, {-45, 30, 80}, {90, 0, 90}, {0, 180, 180},
    };
    for (const glm::vec3& degrees : angles) {
        SCOPED_TRACE(testing::Message() << degrees.x << ", " << degrees.y << ", " << degrees.z);
        const glm::quat built = EulerToQuat(degrees);
        const glm::quat expected = AxisByAxis(degrees);
        // Compared by component, so the sign counts too, although q and -q are the same rotation.
        // A yaw of 360 has a half angle of 180 degrees and must give w near -1, not 1.
        EXPECT_NEAR(built.w, expected.w, 1e-6f);
        EXPECT_NEAR(built.x, expected.x, 1e-6f);
        EXPECT_NEAR(built.y, expected.y, 1e-6f);
        EXPECT_NEAR(built.z, expected.z, 1e-6f);
    }
}

TEST(EulerToQuatTest, AYawAloneTurnsNoOtherAxis) {
    for (const float yaw : {1.5f, -33.0f, 179.0f, 720.25f}) {
        const glm::quat built = EulerToQuat({0, yaw, 0});
        // Exact, not near: a yaw alone must leave no rounding residue on X or Z. Negative zero
        // passes, since it compares equal to zero.
        EXPECT_EQ(built.x, 0.0f) << yaw;
        EXPECT_EQ(built.z, 0.0f) << yaw;
        EXPECT_NEAR(glm::length(built), 1.0f, 1e-6f) << yaw;
    }
}

class TransformRotateTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_F(TransformRotateTest, ATurnComesAfterTheRotationHeldAndIsAChange) {
    engine::Transform& transform = engine.CreateGameObject("spinner").transform;
    const glm::quat start = EulerToQuat({20, 50, 0});
    transform.SetLocalRotation(start);
    // The turns add up, since each pass starts from the rotation the last one left. The zero turn
    // is there for the version, which must rise even when the rotation stays the same.
    for (const glm::vec3& turn : {glm::vec3(0, 1.5f, 0), glm::vec3(0, 0, 0), glm::vec3(12, 0, -7)}) {
        SCOPED_TRACE(testing::Message() << turn.x << ", " << turn.y << ", " << turn.z);
        const glm::quat before = transform.localRotation();
        const std::uint64_t version = transform.Version();
        transform.Rotate(turn);
        // The new turn is the right factor, so it is made about the object's own axes as already
        // rotated. With the factors swapped it would go about the parent's axes.
        const glm::quat expected = before * EulerToQuat(turn);
        // Exact equality expects the very product above, so an extra step inside Rotate, such as
        // normalising, could break it.
        EXPECT_EQ(transform.localRotation().w, expected.w);
        EXPECT_EQ(transform.localRotation().x, expected.x);
        EXPECT_EQ(transform.localRotation().y, expected.y);
        EXPECT_EQ(transform.localRotation().z, expected.z);
        EXPECT_GT(transform.Version(), version);
    }
}

TEST_F(TransformRotateTest, FourQuarterTurnsAboutTheUpAxisComeBackToTheStart) {
    engine::Transform& transform = engine.CreateGameObject("spinner").transform;
    const glm::vec3 forward = transform.forward();
    transform.Rotate({0, 90, 0});
    EXPECT_NEAR(transform.forward().x, 1.0f, 1e-6f); // a positive yaw turns forward towards +X
    for (int i = 0; i < 3; ++i) {
        transform.Rotate({0, 90, 0});
    }
    // One turn above and three in the loop make 360 degrees. That leaves the quaternion near the
    // negative of its start, so the direction is compared instead, with a wider tolerance for the
    // rounding of four products.
    EXPECT_NEAR(glm::distance(transform.forward(), forward), 0.0f, 1e-5f);
}

// Records the transform it reaches through the component, at Awake and later.
class TransformReader : public engine::Component {
public:
    // Stays null until Awake runs, so a missing Awake shows up as a failed comparison.
    engine::Transform* atAwake = nullptr;

protected:
    void Awake() override { atAwake = &transform(); }
};

// Adds a reader to its own object while it wakes.
class ReaderAdder : public engine::Component {
public:
    TransformReader* added = nullptr;

protected:
    // Adds a component while AddComponent is still at work on this one, so the object's component
    // storage has to allow nested additions.
    void Awake() override { added = &gameObject().AddComponent<TransformReader>(); }
};

struct AttachCase {
    std::string name;
    // Attaches a reader somewhere and returns it with the object it went on.
    std::function<std::pair<TransformReader*, engine::GameObject*>(engine::Engine&)> attach;
};

class ComponentTransformTest : public testing::TestWithParam<AttachCase> {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_P(ComponentTransformTest, AComponentReachesTheTransformOfItsOwnObject) {
    // A reader on an unrelated object, so that more than one transform and reader exist when the
    // case attaches its own.
    engine.CreateGameObject("bystander").AddComponent<TransformReader>();
    const auto [reader, object] = GetParam().attach(engine);
    // Stops the test before the null pointer is used, in case the attaching never happened.
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(&reader->transform(), &object->transform);
    EXPECT_EQ(reader->atAwake, &object->transform);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfAttaching, ComponentTransformTest,
    testing::Values(AttachCase{"OnAPlainObject",
                               [](engine::Engine& e) {
                                   engine::GameObject& object = e.CreateGameObject("plain");
                                   return std::pair{&object.AddComponent<TransformReader>(), &object};
                               }},
                    AttachCase{"OnAChildBuiltByAPrefab",
                               [](engine::Engine& e) {
                                   TransformReader* reader = nullptr;
                                   engine::GameObject* child = nullptr;
                                   // The builder fills the two locals by reference, so it has to
                                   // run before Instantiate returns; otherwise the pair holds null
                                   // pointers.
                                   e.Instantiate(engine::Prefab{
                                       "root", [&](engine::GameObject& root) {
                                           child =
                                               &root.GetEngine().CreateGameObject("child", &root.transform);
                                           reader = &child->AddComponent<TransformReader>();
                                       }});
                                   return std::pair{reader, child};
                               }},
                    AttachCase{"WhileAnotherComponentWakes",
                               [](engine::Engine& e) {
                                   engine::GameObject& object = e.CreateGameObject("waking");
                                   // Reads the pointer as soon as AddComponent returns, which
                                   // relies on Awake having run within that call.
                                   return std::pair{object.AddComponent<ReaderAdder>().added, &object};
                               }}),
    [](const testing::TestParamInfo<AttachCase>& info) { return info.param.name; });

} // namespace
