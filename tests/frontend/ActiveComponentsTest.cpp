/*
 * Takes one small scene through a chain of changes and, after each, compares the components
 * ActiveComponents reports with those found by FindObjectsOfType. The scene is never reset, so
 * each step builds on the ones before it and their order matters.
 */
#include "frontend/scene/ActiveComponents.h"

#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class Marker : public engine::Component {};

// Drawing reads the engine's kept per-type list instead of walking every object; it must answer
// as the walk does after every change that alters what is drawn.
TEST(ActiveComponentsTest, AnswersAsTheWalkOverEveryObjectThroughEachKindOfChange) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine::GameObject& parent = engine.CreateGameObject("parent");
    engine::GameObject& child = engine.CreateGameObject("child", &parent.transform);
    child.AddComponent<Marker>();
    engine::GameObject& other = engine.CreateGameObject("other");
    Marker& removed = other.AddComponent<Marker>();
    // A second Marker on the same object: it has to stay listed after the first one is destroyed
    // below.
    other.AddComponent<Marker>();
    engine::GameObject& moved = engine.CreateGameObject("moved");
    moved.AddComponent<Marker>();

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing yet", [] {}},
        {"parent deactivated", [&] { parent.SetActive(false); }},
        {"parent activated", [&] { parent.SetActive(true); }},
        {"object deactivated", [&] { other.SetActive(false); }},
        {"object activated", [&] { other.SetActive(true); }},
        {"moved under an inactive parent",
         [&] {
             // The parent is switched off before the move, so the moved object becomes inactive
             // through its new parent and not by a call on itself.
             parent.SetActive(false);
             moved.transform.SetParent(&parent.transform);
         }},
        {"parent activated again", [&] { parent.SetActive(true); }},
        {"component added", [&] { engine.CreateGameObject("late").AddComponent<Marker>(); }},
        {"component destroyed", [&] { engine.Destroy(removed); }},
        {"object destroyed", [&] { engine.Destroy(child); }},
        {"frame ended", [&] { engine.Step(1.0f / 60.0f); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // The comparison runs right after the change, so both destroy steps are checked before a
        // frame has ended; the last step then checks again after one.
        EXPECT_EQ(frontend::ActiveComponents<Marker>(engine), engine.FindObjectsOfType<Marker>()) << name;
    }
}

} // namespace
