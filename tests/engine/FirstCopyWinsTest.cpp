// The persistent singletons' rule: the first copy stays across scene loads, later copies go.

#include "engine/FirstCopyWins.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class Keeper : public engine::Component {
public:
    // Static, so it is shared by every Keeper and outlives the test's engine; the test clears it
    // at both ends so that nothing carries over.
    static inline engine::Handle<Keeper> instance;
    bool kept = false;

protected:
    void Awake() override { kept = engine::KeepFirstCopy(*this, instance); }
};

TEST(FirstCopyWinsTest, TheFirstCopySurvivesSceneLoadsAndALaterOneDestroysItsOwnObject) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    Keeper::instance = nullptr;
    engine.Scenes().Register("Next", [](engine::Scene&) {});
    Keeper& first = engine.CreateGameObject("first").AddComponent<Keeper>();
    EXPECT_TRUE(first.kept);
    // The load is carried out in the next Step, which would destroy first along with its scene had
    // it not been kept.
    engine.Scenes().LoadScene("Next");
    engine.Step(1.0f / 60.0f);

    engine::GameObject& secondObject = engine.CreateGameObject("second");
    const engine::Handle<engine::GameObject> second(&secondObject);
    // Adding the component runs Awake at once, so kept can be read here, while the object itself
    // goes during the next step.
    EXPECT_FALSE(secondObject.AddComponent<Keeper>().kept);
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(second) << "the later copy's object is gone";
    EXPECT_EQ(Keeper::instance.Get(), &first);
    EXPECT_EQ(first.gameObject().scene().name(), "DontDestroyOnLoad");
    Keeper::instance = nullptr;
}

} // namespace
