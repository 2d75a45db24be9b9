/*
 * Tests that the engine's kept component lists and its cached find answer exactly as a fresh walk
 * over the objects does. Each test builds a small engine, changes it step by step and compares
 * after the changes, so a mistake shows up close to the change that caused it. ComponentsOfType
 * also lists components on inactive objects, whereas FindObjectOfType and its cached form pass
 * over them. Order counts as well: the lists are compared element by element, and a find has to
 * return the first match.
 */
#include "engine/Engine.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Marker is the type looked up, DerivedMarker must be found through its base, and Other must not
// appear in the results.
class Marker : public engine::Component {};
class DerivedMarker : public Marker {};
class Other : public engine::Component {};

// The kept list must follow every structural change, or per-frame callers would see components
// that are gone or miss new ones.
TEST(ComponentsOfTypeTest, FollowsAddedAndDestroyedComponentsInCreationOrder) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    Marker& first = engine.CreateGameObject("first").AddComponent<Marker>();
    engine::GameObject& hidden = engine.CreateGameObject("hidden");
    Marker& inactive = hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    // The marker on the hidden object stays in the list, since deactivation does not remove a
    // component.
    EXPECT_EQ(engine.ComponentsOfType<Marker>(), (std::vector<Marker*>{&first, &inactive}));

    engine::GameObject& later = engine.CreateGameObject("later");
    Marker& added = later.AddComponent<Marker>();
    EXPECT_EQ(engine.ComponentsOfType<Marker>(), (std::vector<Marker*>{&first, &inactive, &added}));

    // A destroyed component leaves the list at once, with no step between. The destroyed object
    // further down is checked only after a step.
    engine.Destroy(first);
    EXPECT_EQ(engine.ComponentsOfType<Marker>(), (std::vector<Marker*>{&inactive, &added}));
    engine.Destroy(later);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(engine.ComponentsOfType<Marker>(), (std::vector<Marker*>{&inactive}));
}

// The cached lookup answers as the walk over every object does, through activation changes,
// objects marked for destruction and components added later.
TEST(ComponentsOfTypeTest, TheCachedFindAnswersAsTheWalkDoes) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    const auto sameAnswer = [&engine] {
        EXPECT_EQ(engine.FindObjectOfTypeCached<Marker>(), engine.FindObjectOfType<Marker>());
        return engine.FindObjectOfTypeCached<Marker>();
    };
    // Asking before any marker exists lets the cache settle on an empty answer, which the markers
    // added next must replace.
    EXPECT_EQ(sameAnswer(), nullptr);
    engine::GameObject& parent = engine.CreateGameObject("parent");
    engine::GameObject& child = engine.CreateGameObject("child", &parent.transform);
    Marker& nested = child.AddComponent<Marker>();
    Marker& second = engine.CreateGameObject("second").AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &nested);
    // Only the parent is switched off, so the answer has to follow the active state up the tree
    // and not just the child's own flag.
    parent.SetActive(false);
    EXPECT_EQ(sameAnswer(), &second);
    parent.SetActive(true);
    // No step follows, so the child is only marked for destruction here, and the find must already
    // pass over it.
    engine.Destroy(child);
    EXPECT_EQ(sameAnswer(), &second);
    engine.Destroy(second.gameObject());
    EXPECT_EQ(sameAnswer(), nullptr);
    engine.Step(1.0f / 60.0f);
    // The step has removed the marked objects; a marker added afterwards must still reach the
    // cached find.
    Marker& added = engine.CreateGameObject("added").AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &added);
}

// Per-frame callers (the session bots) rely on the cached find through re-parenting, inactive
// objects, components destroyed and added again on the same object.
TEST(ComponentsOfTypeTest, TheCachedFindFollowsParentsAndComponentsReadded) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    const auto sameAnswer = [&engine] {
        Marker* cached = engine.FindObjectOfTypeCached<Marker>();
        EXPECT_EQ(cached, engine.FindObjectOfType<Marker>());
        return cached;
    };
    engine::GameObject& parent = engine.CreateGameObject("parent");
    engine::GameObject& child = engine.CreateGameObject("child", &parent.transform);
    Marker& nested = child.AddComponent<Marker>();
    engine::GameObject& secondObject = engine.CreateGameObject("second");
    Marker& second = secondObject.AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &nested);

    parent.SetActive(false);
    EXPECT_EQ(sameAnswer(), &second);
    secondObject.SetActive(false);
    EXPECT_EQ(sameAnswer(), nullptr);
    // Out from under its inactive parent the child is active again, although neither its own flag
    // nor its marker was touched. Moving it back hides it once more.
    child.transform.SetParent(nullptr);
    EXPECT_EQ(sameAnswer(), &nested);
    child.transform.SetParent(&parent.transform);
    secondObject.SetActive(true);
    EXPECT_EQ(sameAnswer(), &second);
    parent.SetActive(true);
    EXPECT_EQ(sameAnswer(), &nested);

    // Destroys only the component and keeps the child object, which receives a new marker below.
    engine.Destroy(nested);
    EXPECT_EQ(sameAnswer(), &second);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(sameAnswer(), &second);
    Marker& readded = child.AddComponent<Marker>();
    // The new marker was made after second but sits on an object that comes earlier, so it is
    // found first: object order decides, not the age of the component.
    EXPECT_EQ(sameAnswer(), &readded);
    // The child goes with its parent, so its marker stops counting before any step has run.
    engine.Destroy(parent);
    EXPECT_EQ(sameAnswer(), &second);
    engine.Destroy(secondObject);
    EXPECT_EQ(sameAnswer(), nullptr);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(sameAnswer(), nullptr);

    Marker& first = engine.CreateGameObject("first").AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &first);
}

// The kept list is maintained, not collected again: through every kind of change it must equal
// what a walk over every object finds, in the same order.
TEST(ComponentsOfTypeTest, TheKeptListEqualsAWalkThroughEveryKindOfChange) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine.Scenes().Register(
        "Next", [&engine](engine::Scene&) { engine.CreateGameObject("next").AddComponent<Marker>(); });
    // Starts without a Marker while newer has one, so the first change must insert at the front of
    // the kept list; appending would give the wrong order.
    engine::GameObject& older = engine.CreateGameObject("older");
    older.AddComponent<Other>();
    engine::GameObject& newer = engine.CreateGameObject("newer");
    newer.AddComponent<Marker>();
    (void)engine.ComponentsOfType<Marker>(); // from here on the list is kept
    // The argument true takes in inactive objects, as ComponentsOfType does; without it the two
    // would differ after the deactivation.
    const auto walk = [&engine] { return engine.FindObjectsOfType<Marker>(true); };

    // The changes build on each other and must run in this order: a later one destroys the object
    // named "derived", and the parent change puts newer under older before older is deactivated.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a component added to an older object", [&] { older.AddComponent<Marker>(); }},
        {"a derived type on a new object",
         [&] { engine.CreateGameObject("derived").AddComponent<DerivedMarker>(); }},
        {"a second one on the same object", [&] { older.AddComponent<DerivedMarker>(); }},
        {"a component of another type", [&] { newer.AddComponent<Other>(); }},
        {"a parent change", [&] { newer.transform.SetParent(&older.transform, false); }},
        {"a deactivation", [&] { older.SetActive(false); }},
        {"a component destroyed", [&] { engine.Destroy(*older.GetComponent<Marker>()); }},
        {"objects built in one construction scope",
         [&] {
             // The builder puts one marker on the root and one on a child, so a single Instantiate
             // adds two. Their parent, newer, is inactive by now through older.
             engine::Prefab prefab{
                 "built", [&engine](engine::GameObject& root) {
                     root.AddComponent<Marker>();
                     engine.CreateGameObject("child", &root.transform).AddComponent<Marker>();
                 }};
             (void)engine.Instantiate(prefab, &newer.transform);
         }},
        {"an object destroyed at the end of the frame",
         [&] {
             // The step belongs to the change: the list is compared once the object is really
             // removed, not while it is only marked.
             engine.Destroy(*engine.Find("derived"));
             engine.Step(1.0f / 60.0f);
         }},
        {"a scene load", [&] {
             engine.Scenes().LoadScene("Next");
             engine.Step(1.0f / 60.0f);
         }}};
    for (const auto& [what, change] : changes) {
        // Each change runs on the state the previous one left, and its name goes into the failure
        // message.
        change();
        EXPECT_EQ(engine.ComponentsOfType<Marker>(), walk()) << "after " << what;
    }
    EXPECT_EQ(walk().size(), 1u); // only the new scene's marker is left
}

} // namespace
