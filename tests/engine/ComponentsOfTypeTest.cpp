#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class Marker : public engine::Component {};

// The kept list must follow every structural change, or per-frame callers would see components
// that are gone or miss new ones.
TEST(ComponentsOfTypeTest, FollowsAddedAndDestroyedComponentsInCreationOrder) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    Marker& first = engine.CreateGameObject("first").AddComponent<Marker>();
    engine::GameObject& hidden = engine.CreateGameObject("hidden");
    Marker& inactive = hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    EXPECT_EQ(engine.ComponentsOfType<Marker>(), (std::vector<Marker*>{&first, &inactive}));

    engine::GameObject& later = engine.CreateGameObject("later");
    Marker& added = later.AddComponent<Marker>();
    EXPECT_EQ(engine.ComponentsOfType<Marker>(), (std::vector<Marker*>{&first, &inactive, &added}));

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
    EXPECT_EQ(sameAnswer(), nullptr);
    engine::GameObject& parent = engine.CreateGameObject("parent");
    engine::GameObject& child = engine.CreateGameObject("child", &parent.transform);
    Marker& nested = child.AddComponent<Marker>();
    Marker& second = engine.CreateGameObject("second").AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &nested);
    parent.SetActive(false);
    EXPECT_EQ(sameAnswer(), &second);
    parent.SetActive(true);
    engine.Destroy(child);
    EXPECT_EQ(sameAnswer(), &second);
    engine.Destroy(second.gameObject());
    EXPECT_EQ(sameAnswer(), nullptr);
    engine.Step(1.0f / 60.0f);
    Marker& added = engine.CreateGameObject("added").AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &added);
}

} // namespace
