/*
 * Checks the rating popup on a bare engine: a newer component takes over from an older one, and
 * the popup opens only while the stored rating is still 0.
 */
#include "monetization/services/FakeRating.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

class FakeRatingTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};

    FakeRating& AddRating(const std::string& name) {
        engine::GameObject& object = engine.CreateGameObject(name);
        engine::GameObject& popup = engine.CreateGameObject("Popup", &object.transform);
        popup.SetActive(false);
        auto& rating = object.AddComponent<FakeRating>();
        // The popup is a hidden child of the rating's object, so it is seen active only if the
        // component opened it.
        rating.Popup = &popup;
        return rating;
    }
};

TEST_F(FakeRatingTest, TheNewestReplacesTheOlderComponentAndBothObjectsSurviveSceneLoads) {
    FakeRating& older = AddRating("First");
    engine::GameObject& olderObject = older.gameObject();
    // The step destroys the older component, after which the plain reference may no longer be
    // used. The handle can still be asked and turns false.
    const engine::Handle<FakeRating> olderHandle(&older);
    FakeRating& newer = AddRating("Second");
    engine.Step(frameSeconds);
    EXPECT_EQ(FakeRating::instance.Get(), &newer);
    EXPECT_FALSE(olderHandle) << "the older component is destroyed";
    EXPECT_TRUE(olderObject.IsAlive());
    EXPECT_EQ(olderObject.scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(newer.gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(FakeRatingTest, ThePopupShowsUntilItWasAnswered) {
    for (const int rated : {0, 1, 4}) {
        SCOPED_TRACE("IsRated " + std::to_string(rated));
        // 0 stands for not answered yet; 1 and 4 are both answers, so any check for 1 alone would
        // fail on the last round.
        engine.Prefs().SetInt(FakeRating::ratedKey, rated);
        FakeRating& rating = AddRating("Rating");
        rating.ShowFakeRatingPanel();
        EXPECT_EQ(rating.Popup->activeSelf(), rated == 0);
    }
}

} // namespace
