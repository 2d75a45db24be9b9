/*
 * Checks that a transform's version number rises when its placement changes and stays the same
 * when it is read or given the values it already has. The changes are a table of named functions,
 * each run by one parameterized test against a new engine with a small family of objects. Reads
 * and rewrites use a plain fixture, as they need no table. The tests compare a version taken after
 * the setup with one taken later, so the setup's own writes do not count.
 */
#include "engine/Engine.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Transform;

// A child under a parent, with a second object to re-parent onto.
struct Family {
    Transform& parent;
    Transform& child;
    Transform& other;
};

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores. The change must really alter something, since rewriting a held
// value leaves the version alone.
struct VersionCase {
    std::string name;
    std::function<void(Family&)> change;
};

class TransformReadTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

class TransformVersionTest : public testing::TestWithParam<VersionCase> {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_P(TransformVersionTest, EveryWayOfPlacingTheTransformGivesItANewVersion) {
    engine::GameObject& parent = engine.CreateGameObject("parent");
    engine::GameObject& child = engine.CreateGameObject("child", &parent.transform);
    engine::GameObject& other = engine.CreateGameObject("other");
    // Moves the parent off the origin, so the child's local position (0, 0, 0) and its world
    // position (1, 2, 3) differ. That makes both kinds of re-parenting a real change: keeping the
    // world position alters the local one, and keeping the local one alters the world position.
    parent.transform.SetLocalPosition({1, 2, 3});
    Family family{parent.transform, child.transform, other.transform};
    const std::uint64_t before = child.transform.Version();
    GetParam().change(family);
    // Asks for a greater number and not for exactly one more, so a change may raise the version
    // more than once.
    EXPECT_GT(child.transform.Version(), before);
}

// The last argument names each test after its case, so a failure shows which change went
// unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformVersionTest,
    testing::Values(
        VersionCase{"SetLocalPosition",
                    [](Family& f) {
                        f.child.SetLocalPosition({0, 1, 0});
                    }},
        VersionCase{"SetLocalRotation",
                    [](Family& f) {
                        f.child.SetLocalRotation(engine::EulerToQuat({0, 30, 0}));
                    }},
        VersionCase{"SetLocalScale", [](Family& f) { f.child.SetLocalScale(glm::vec3(2)); }},
        VersionCase{"SetLocalEulerAngles",
                    [](Family& f) {
                        f.child.SetLocalEulerAngles({10, 0, 0});
                    }},
        VersionCase{"SetPosition",
                    [](Family& f) {
                        // A world position, and different from the child's current (1, 2, 3).
                        f.child.SetPosition({4, 4, 4});
                    }},
        VersionCase{"SetRotation",
                    [](Family& f) {
                        f.child.SetRotation(engine::EulerToQuat({0, 0, 45}));
                    }},
        VersionCase{"SetEulerAngles",
                    [](Family& f) {
                        f.child.SetEulerAngles({0, 90, 0});
                    }},
        VersionCase{"SetPositionAndRotation",
                    [](Family& f) {
                        f.child.SetPositionAndRotation({1, 0, 0}, engine::EulerToQuat({0, 5, 0}));
                    }},
        VersionCase{"Translate",
                    [](Family& f) {
                        f.child.Translate({0, 0, 1});
                    }},
        VersionCase{"Rotate",
                    [](Family& f) {
                        f.child.Rotate({0, 15, 0});
                    }},
        VersionCase{"LookAt",
                    [](Family& f) {
                        // Seen from (1, 2, 3) the direction is (8, -2, 6), which is not the way an
                        // unrotated child faces along any axis.
                        f.child.LookAt({9, 0, 9});
                    }},
        VersionCase{"ReparentedKeepingWorld", [](Family& f) { f.child.SetParent(&f.other, true); }},
        VersionCase{"ReparentedKeepingLocal", [](Family& f) { f.child.SetParent(&f.other, false); }},
        VersionCase{"MadeARoot", [](Family& f) { f.child.SetParent(nullptr, false); }}),
    [](const testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

TEST_F(TransformReadTest, ReadingTheTransformKeepsItsVersion) {
    engine::GameObject& parent = engine.CreateGameObject("parent");
    Transform& child = engine.CreateGameObject("child", &parent.transform).transform;
    // Written just before the reads, so values worked out lazily would be worked out by them, and
    // that must not count as a change.
    child.SetLocalPosition({0, 1, 0});
    const std::uint64_t before = child.Version();
    (void)child.position();
    (void)child.rotation();
    (void)child.lossyScale();
    (void)child.LocalToWorldMatrix();
    (void)child.TransformPoint({1, 1, 1});
    (void)child.localEulerAngles();
    EXPECT_EQ(child.Version(), before);
}

TEST_F(TransformReadTest, WritingTheValuesItHoldsKeepsItsVersion) {
    Transform& transform = engine.CreateGameObject("still").transform;
    // No component of the position repeats and the rotation is not the identity, so the rewrites
    // below carry real values.
    transform.SetPositionAndRotation({0, 2, 3}, engine::EulerToQuat({0, 40, 0}));
    const std::uint64_t before = transform.Version();
    transform.SetLocalPosition(transform.localPosition());
    transform.SetLocalRotation(transform.localRotation());
    transform.SetLocalScale(transform.localScale());
    // The object has no parent, so its world position is its local one and comes back without
    // rounding. Under a rotated parent the round trip could differ in the last bits.
    transform.SetPosition(transform.position());
    EXPECT_EQ(transform.Version(), before);
    // Since -0.0f == 0.0f is true, an ordinary float comparison would miss this write; x was 0
    // before.
    transform.SetLocalPosition({-0.0f, 2, 3}); // a different bit pattern is a change
    EXPECT_GT(transform.Version(), before);
}

} // namespace
