/*
 * Captures the chain of transforms from a child up to its root, changes something in the tree, and
 * asks whether the captured chain still matches. A table of cases covers each link's own values
 * and its parent, along with changes that must not count. A second fixture checks that a chain
 * belongs to one transform and can be captured again for another.
 */
#include "engine/TransformChain.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Transform;

// A child under a parent under a root, and a second root to move things onto.
struct Tree {
    // References to transforms of objects made by the fixture's engine, so a Tree must not outlive
    // the test that built it.
    Transform& root;
    Transform& parent;
    Transform& child;
    Transform& otherRoot;
};

struct ChainCase {
    std::string name;
    std::function<void(Tree&)> change;
    bool stillMatches;
};

class TransformChainTest : public testing::TestWithParam<ChainCase> {
protected:
    // Declared before the engine, which is built from its path; members are destroyed in reverse
    // order, so the engine goes first.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_P(TransformChainTest, TheChainOfTheChildMatchesOnlyWhileNoneOfItsLinksChanged) {
    Transform& root = engine.CreateGameObject("root").transform;
    Transform& parent = engine.CreateGameObject("parent", &root).transform;
    Transform& child = engine.CreateGameObject("child", &parent).transform;
    Transform& otherRoot = engine.CreateGameObject("other root").transform;
    // The case that writes the child's values again repeats this position, so the two have to stay
    // equal.
    child.SetLocalPosition({1, 0, 0});
    Tree tree{root, parent, child, otherRoot};
    engine::TransformChain chain;
    chain.Capture(child);
    // Without this check, a chain that never matched would pass every case that expects false.
    ASSERT_TRUE(chain.Matches(child));
    GetParam().change(tree);
    // The chain is not captured again after the change, so this compares the old capture with the
    // tree as it is now.
    EXPECT_EQ(chain.Matches(child), GetParam().stillMatches);
}

INSTANTIATE_TEST_SUITE_P(
    EachLink, TransformChainTest,
    testing::Values(
        ChainCase{"NothingChanged", [](Tree&) {}, true},
        ChainCase{"ItsOwnValuesWrittenAgain",
                  [](Tree& t) {
                      // The value is the one already held, so this write must not count as a
                      // change.
                      t.child.SetLocalPosition({1, 0, 0});
                  },
                  true},
        ChainCase{"ASiblingRootMoved",
                  [](Tree& t) {
                      // This root is not above the child, so moving it leaves the chain as it was.
                      t.otherRoot.SetLocalPosition({0, 5, 0});
                  },
                  true},
        ChainCase{"ItMoved",
                  [](Tree& t) {
                      t.child.SetLocalPosition({2, 0, 0});
                  },
                  false},
        ChainCase{"ItsParentTurned",
                  [](Tree& t) {
                      // The child's local values stay the same; the mismatch has to come from the
                      // link above it.
                      t.parent.Rotate({0, 10, 0});
                  },
                  false},
        ChainCase{"ItsRootScaled",
                  [](Tree& t) {
                      // Two links above the child, so a check of the child and its direct parent
                      // alone would miss it.
                      t.root.SetLocalScale({2, 2, 2});
                  },
                  false},
        ChainCase{"ItWentUnderAnotherParent", [](Tree& t) { t.child.SetParent(&t.otherRoot, false); }, false},
        ChainCase{"ItsParentWentUnderAnotherRoot", [](Tree& t) { t.parent.SetParent(&t.otherRoot, false); },
                  false},
        ChainCase{"ItsParentBecameARoot", [](Tree& t) { t.parent.SetParent(nullptr, false); }, false},
        ChainCase{"ItsRootWentUnderAnother", [](Tree& t) { t.root.SetParent(&t.otherRoot, false); }, false}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

class TransformChainIdentityTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_F(TransformChainIdentityTest, AChainMatchesOnlyTheTransformItWasCapturedFrom) {
    Transform& parent = engine.CreateGameObject("parent").transform;
    Transform& first = engine.CreateGameObject("first", &parent).transform;
    Transform& second = engine.CreateGameObject("second", &parent).transform;
    engine::TransformChain chain;
    EXPECT_FALSE(chain.Matches(first)); // nothing captured yet
    chain.Capture(first);
    EXPECT_TRUE(chain.Matches(first));
    EXPECT_FALSE(chain.Matches(second)); // same parent, same versions, another transform
    // A second capture replaces the first: the chain now matches the new transform and no longer
    // the old one.
    chain.Capture(second);
    EXPECT_TRUE(chain.Matches(second));
    EXPECT_FALSE(chain.Matches(first));
}

} // namespace
