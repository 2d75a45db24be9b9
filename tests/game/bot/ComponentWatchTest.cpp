#include "game/bot/ComponentWatch.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class Marker : public engine::Component {};

constexpr float frame = 1.0f / 60.0f;

// The watch keeps its candidates between structural changes, so it must answer as the walk
// over every object does after each kind of change: activation (none moves the version),
// parent changes, components and objects marked for destruction or removed, components added
// later.
TEST(ComponentWatchTest, AnswersAsTheWalkOverEveryObjectThroughEveryChange) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    ComponentWatch<Marker> watch;
    const auto sameAnswer = [&watch, &engine] {
        Marker* watched = watch.Find(engine);
        EXPECT_EQ(watched, engine.FindObjectOfType<Marker>());
        return watched;
    };
    EXPECT_EQ(sameAnswer(), nullptr);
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
    child.transform.SetParent(nullptr);
    EXPECT_EQ(sameAnswer(), &nested);
    child.transform.SetParent(&parent.transform);
    secondObject.SetActive(true);
    EXPECT_EQ(sameAnswer(), &second);
    parent.SetActive(true);
    EXPECT_EQ(sameAnswer(), &nested);

    engine.Destroy(nested);
    EXPECT_EQ(sameAnswer(), &second);
    engine.Step(frame);
    EXPECT_EQ(sameAnswer(), &second);
    Marker& readded = child.AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &readded);
    engine.Destroy(parent);
    EXPECT_EQ(sameAnswer(), &second);
    engine.Destroy(secondObject);
    EXPECT_EQ(sameAnswer(), nullptr);
    engine.Step(frame);
    EXPECT_EQ(sameAnswer(), nullptr);

    Marker& first = engine.CreateGameObject("first").AddComponent<Marker>();
    EXPECT_EQ(sameAnswer(), &first);
}

} // namespace
