// A name tag keeps facing the camera whatever moves: the camera, the tag, the tag's parent, or
// whoever wrote the tag's rotation in between.

#include "game/round/LookAtCamera.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds a small scene per case, lets LookAtCamera aim, applies one Change through the Rig, runs
// one more frame and compares the tag's local rotation with that of a fresh object turned by
// Transform::LookAt. The Rig holds references to objects of an engine local to the test body, so a
// Change may use them only during its call. A separate test destroys the target and then sets
// another.
struct Rig {
    engine::Transform& camera;
    engine::Transform& stand;
    engine::Transform& tag;
    engine::Transform& elsewhere; // a second possible target, away from the camera
    LookAtCamera& look;
};

// `name` becomes part of the gtest case name, so it must be unique and use only letters, digits or
// underscores.
struct Change {
    const char* name;
    std::function<void(Rig&)> apply;
};

class LookAtCameraTest : public ::testing::TestWithParam<Change> {};

TEST_P(LookAtCameraTest, FacesTheCameraAgainAfterTheChange) {
    // Declared before the engine, so the engine is destroyed first, while its data directory
    // object still exists.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine::GameObject& camera = engine.CreateGameObject("Camera");
    engine::GameObject& stand = engine.CreateGameObject("Stand");
    engine::GameObject& tag = engine.CreateGameObject("Tag");
    camera.transform.SetPosition({0.0f, 3.0f, -6.0f});
    stand.transform.SetPosition({2.0f, 0.0f, 4.0f});
    // With a turned parent the tag's local and world rotations differ, so a world rotation written
    // as a local one would fail the comparison.
    stand.transform.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    tag.transform.SetParent(&stand.transform, false);
    tag.transform.SetLocalPosition({0.0f, 2.0f, 0.0f});
    engine::GameObject& elsewhere = engine.CreateGameObject("Elsewhere");
    elsewhere.transform.SetPosition({-5.0f, 1.0f, 3.0f});
    LookAtCamera& look = tag.AddComponent<LookAtCamera>();
    look.SetTarget(&camera.transform);
    Rig rig{camera.transform, stand.transform, tag.transform, elsewhere.transform, look};

    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f); // nothing moved: the aim stays
    // Applied after a frame in which nothing changed, so the component cannot rely on its first
    // aim; it gets a single frame to catch up.
    GetParam().apply(rig);
    engine.Step(1.0f / 60.0f);

    // Made after the last step, so no frame runs between its aim and the comparison. Sharing the
    // tag's parent and local position makes the two local rotations directly comparable.
    engine::GameObject& reference = engine.CreateGameObject("Reference");
    reference.transform.SetParent(tag.transform.parent(), false);
    reference.transform.SetLocalPosition(tag.transform.localPosition());
    // Asks the component for its target because targetSwitched no longer aims at the camera.
    reference.transform.LookAt(rig.look.Target()->position());
    const glm::quat expected = reference.transform.localRotation();
    const glm::quat actual = tag.transform.localRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle between them, so 1e-6 allows about 0.16 degrees.
    EXPECT_NEAR(glm::abs(glm::dot(expected, actual)), 1.0f, 1e-6f)
        << GetParam().name << ": forward " << tag.transform.forward().x << ", " << tag.transform.forward().z;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LookAtCameraTest,
    ::testing::Values(
        Change{"nothing", [](Rig&) {}},
        Change{"cameraMoves",
               [](Rig& rig) {
                   rig.camera.SetLocalPosition(rig.camera.localPosition() + glm::vec3(4.0f, 0.0f, 0.0f));
               }},
        Change{"tagMoves",
               [](Rig& rig) {
                   rig.tag.SetLocalPosition(rig.tag.localPosition() + glm::vec3(0.0f, 0.0f, 1.5f));
               }},
        Change{"parentMoves",
               [](Rig& rig) {
                   // Only the parent is written: the tag goes from world (2, 2, 4) to (-1, 2, 4)
                   // while its local position stays the same.
                   rig.stand.SetLocalPosition(rig.stand.localPosition() - glm::vec3(3.0f, 0.0f, 0.0f));
               }},
        Change{"parentTurns",
               [](Rig& rig) {
                   // The tag sits on the stand's turning axis, so its world position stays put,
                   // yet its local rotation must change to cancel the parent's turn.
                   rig.stand.SetLocalEulerAngles({0.0f, 120.0f, 0.0f});
               }},
        Change{"rotationOverwritten",
               [](Rig& rig) { rig.tag.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }},
        Change{"reparented", [](Rig& rig) { rig.tag.SetParent(&rig.camera, true); }},
        Change{"unparented", [](Rig& rig) { rig.tag.SetParent(nullptr, true); }},
        Change{"cameraReparented", [](Rig& rig) { rig.camera.SetParent(&rig.elsewhere, false); }},
        Change{"cameraParentMoves",
               [](Rig& rig) {
                   rig.camera.SetParent(&rig.elsewhere, true);
                   // Carries the camera along without writing the camera's own local position.
                   rig.elsewhere.SetLocalPosition(rig.elsewhere.localPosition() +
                                                  glm::vec3(0.0f, 2.0f, 1.0f));
               }},
        Change{"targetSwitched", [](Rig& rig) { rig.look.SetTarget(&rig.elsewhere); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Once its target is destroyed the tag keeps the turn it had, and a new target is taken up.
TEST(LookAtCameraTargetTest, ADestroyedTargetLeavesTheLastAimAndANewOneIsFaced) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine::GameObject& camera = engine.CreateGameObject("Camera");
    engine::GameObject& tag = engine.CreateGameObject("Tag");
    // Off every axis of the untouched tag at the origin, so aiming here cannot give the identity
    // rotation that the check below rules out.
    camera.transform.SetPosition({3.0f, 2.0f, -6.0f});
    LookAtCamera& look = tag.AddComponent<LookAtCamera>();
    look.SetTarget(&camera.transform);
    const auto stepFrames = [&engine] {
        for (int frame = 0; frame < 4; ++frame) {
            engine.Step(1.0f / 60.0f); // enough for physics steps to run
        }
    };
    stepFrames();
    const glm::quat aimed = tag.transform.localRotation();
    // Without this, a tag that never turned would also pass the later check that its rotation is
    // unchanged.
    ASSERT_NE(aimed, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "turned towards the camera first";

    engine.Destroy(camera);
    stepFrames();
    EXPECT_EQ(look.Target(), nullptr);
    // Exact equality: even a tiny re-aim after the target is gone would fail.
    EXPECT_EQ(tag.transform.localRotation(), aimed);

    engine::GameObject& next = engine.CreateGameObject("Next");
    next.transform.SetPosition({-4.0f, 0.0f, 5.0f});
    look.SetTarget(&next.transform);
    stepFrames();
    const glm::vec3 toNext = glm::normalize(next.transform.position() - tag.transform.position());
    EXPECT_NEAR(glm::dot(tag.transform.forward(), toNext), 1.0f, 1e-5f);
}

} // namespace
