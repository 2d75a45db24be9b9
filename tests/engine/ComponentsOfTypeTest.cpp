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

} // namespace
