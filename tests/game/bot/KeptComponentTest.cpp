// A kept component lookup answers what GetComponent answers now, whatever happened to the
// object's components since the last question.

#include "game/bot/KeptComponent.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Runs one lookup object through a table of component changes and compares its answer with a
// direct GetComponent call. Each run asks once before the change, so that there is an earlier
// answer to go stale, and once after it. The table also states whether a Marker should be found,
// so the two lookups cannot pass by being wrong alike. A separate test starts from an object that
// has no Marker yet.
struct Marker : engine::Component {};
struct Other : engine::Component {};

struct Objects {
    engine::GameObject& asked;
    engine::GameObject& elsewhere;
};

struct Change {
    std::string name;
    std::function<void(engine::Engine&, Objects&)> apply;
    bool foundAfter;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class KeptComponentTest : public testing::TestWithParam<Change> {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
};

TEST_P(KeptComponentTest, AnswersAsGetComponentAfterTheChange) {
    Objects objects{engine.CreateGameObject("asked"), engine.CreateGameObject("elsewhere")};
    objects.asked.AddComponent<Other>();
    objects.asked.AddComponent<Marker>();
    objects.elsewhere.AddComponent<Marker>();
    const KeptComponent<Marker> kept;
    ASSERT_EQ(kept.Of(objects.asked), objects.asked.GetComponent<Marker>());

    GetParam().apply(engine, objects);

    Marker* now = objects.asked.GetComponent<Marker>();
    EXPECT_EQ(kept.Of(objects.asked), now);
    EXPECT_EQ(now != nullptr, GetParam().foundAfter);
    // The same lookup is asked about an object that no change touches: its answer must follow the
    // object passed in, not the Marker last found on the other.
    EXPECT_EQ(kept.Of(objects.elsewhere), objects.elsewhere.GetComponent<Marker>()) << "another object";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptComponentTest,
    testing::Values(
        Change{"nothing", [](engine::Engine&, Objects&) {}, true},
        Change{"otherComponentAdded", [](engine::Engine&, Objects& o) { o.asked.AddComponent<Other>(); },
               true},
        Change{"markerDestroyed",
               [](engine::Engine& e, Objects& o) { e.Destroy(*o.asked.GetComponent<Marker>()); }, false},
        Change{"markerDestroyedAndFreed",
               [](engine::Engine& e, Objects& o) {
                   e.Destroy(*o.asked.GetComponent<Marker>());
                   // The step lets the engine finish the destruction, so a remembered pointer
                   // would now refer to a component that is gone, not just marked.
                   e.Step(1.0f / 60.0f);
               },
               false},
        Change{"markerReplaced",
               [](engine::Engine& e, Objects& o) {
                   // The destroyed Marker is still waiting for a step when its successor arrives;
                   // the lookup has to pass over it to the new one.
                   e.Destroy(*o.asked.GetComponent<Marker>());
                   o.asked.AddComponent<Marker>();
               },
               true},
        Change{"secondMarkerAddedThenFirstDestroyed",
               [](engine::Engine& e, Objects& o) {
                   // Taken before the second Marker is added, so it is the one the lookup already
                   // answered with.
                   Marker* first = o.asked.GetComponent<Marker>();
                   o.asked.AddComponent<Marker>();
                   e.Destroy(*first);
               },
               true},
        Change{"objectDeactivated", [](engine::Engine&, Objects& o) { o.asked.SetActive(false); }, true}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

TEST(KeptComponentFirstLookTest, AnObjectWithoutTheComponentGetsOneLater) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine::GameObject& object = engine.CreateGameObject("bare");
    const KeptComponent<Marker> kept;
    EXPECT_EQ(kept.Of(object), nullptr);
    // The null answer above must not stick once there is a Marker to find.
    Marker& added = object.AddComponent<Marker>();
    EXPECT_EQ(kept.Of(object), &added);
}

} // namespace
