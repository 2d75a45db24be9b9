// The star popup and the store review flow as the splash builds them, answered through the
// popup's buttons, with the review library scripted by the stand-ins' config.

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/JsonField.h"
#include "engine/ui/Button.h"
#include "game/shell/RatingPromptsBuilder.h"
#include "game/shell/ShellSceneParts.h"
#include "game/shell/SplashSceneBuilder.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AppRating.h"
#include "monetization/services/FakeRating.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr const char* storePage = "https://play.google.com/store/apps/details?id=com.brisolve.outfitarena";

// Reads a log with one JSON value per line. A missing file gives an empty list, while a malformed
// line throws and fails the test.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// One run of the app with its rating prompts; a second run on the same data dir is the next launch.
class RatingRun {
public:
    // Builds only the rating prompts from the splash's content, without loading the splash scene.
    // The scripted config goes in before the prompts are made and stepped, so their first request
    // to the review library already meets the scripted answer. The dispatcher is also set up
    // before the prompts.
    RatingRun(const std::filesystem::path& dataDir, const std::string& config)
        : dataDir(dataDir), engine(std::make_unique<engine::Engine>(engine::EngineOptions{dataDir, 1, {}})) {
        engine->Module<sdk::StandInHost>().Configure(sdk::StandInConfig::Parse(config),
                                                     sdk::StandInMode::Headless);
        ThreadDispatcher::Initialize();
        const auto splash =
            engine::JsonDocument::Load(shell::ContentFile(*engine, SplashSceneBuilder::contentFile));
        shell::AddRatingPrompts(*engine, splash.Root());
        engine->Step(frameSeconds);
    }

    // Valid from the constructor on, which builds the prompts; each run reaches its own popup
    // through this static instance.
    FakeRating& Rating() const { return *FakeRating::instance; }

    // Goes through the engine's click queue, unlike a direct Click: a button that cannot be
    // pressed is refused, and an accepted press takes effect in the frame stepped here. The
    // assertions leave only this method, so a caller carries on after a failed press.
    void Press(const std::string& name) {
        engine::ui::Button* pressed = nullptr;
        for (engine::ui::Button* button : Rating().Popup->GetComponentsInChildren<engine::ui::Button>()) {
            if (button->gameObject().name == name) {
                pressed = button;
            }
        }
        ASSERT_NE(pressed, nullptr) << name;
        ASSERT_TRUE(engine::ui::QueueClick(*engine, *pressed)) << name << " can be pressed";
        engine->Step(frameSeconds);
    }

    // The star has to come first, since the submit button stays inactive until one has been
    // tapped. Each press steps a frame, so the answer is complete on return.
    void Give(int stars) {
        Press("StarButton_" + std::to_string(stars));
        Press("SubmitButton");
    }

    void RunFor(double seconds) {
        // Uses the real-time clock because the popup sets the time scale to 0, and a wait on
        // scaled time could then stand still.
        const double until = engine->Clock().realtimeSinceStartup + seconds;
        while (engine->Clock().realtimeSinceStartup < until) {
            engine->Step(frameSeconds);
        }
    }

    [[nodiscard]] std::vector<nlohmann::json> Traffic(const std::string& key, const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : JsonLines(dataDir / "sdk-traffic.jsonl")) {
            // A line without this key reads as an empty string and is passed over, so call lines
            // and event lines can share one log.
            if (line.value(key, "") == name) {
                found.push_back(line);
            }
        }
        return found;
    }

    // Kept beside the engine so that the logs can be read back from the directory the engine
    // writes to.
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
};

// One answer and its expected outcome. The launch count and the store flag are separate because a
// launch that fails still counts as a launch and then opens the store page as well: 1 and true.
struct SubmitCase {
    const char* name;
    const char* config;
    int stars;
    int launches;    // launches of the review flow
    bool opensStore; // the store page opened instead
};

class RatingSubmitTest : public ::testing::TestWithParam<SubmitCase> {
protected:
    testsupport::TempDir dir;
};

// Runs one answer from popup to outcome. Storing and reporting are checked for each star count,
// while the review flow and the store page depend on the case.
TEST_P(RatingSubmitTest, TheAnswerIsStoredReportedAndSentOnOnlyWhenGood) {
    const SubmitCase& c = GetParam();
    RatingRun run(dir.Path(), c.config);
    // Lets the request made at start-up finish first, so a scripted request error is already known
    // when the answer is given.
    run.RunFor(1.0); // the start-up request has come back
    run.Rating().ShowFakeRatingPanel();
    ASSERT_TRUE(run.Rating().IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the round stands still under the popup";

    run.Give(c.stars);
    EXPECT_FALSE(run.Rating().IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Leaves time for the launch, the dialog and its closing, which the last check of this test
    // depends on.
    run.RunFor(5.0);

    engine::PrefsStore& prefs = run.engine->Prefs();
    EXPECT_EQ(prefs.GetInt(FakeRating::ratedKey, 0), 1);
    EXPECT_EQ(prefs.GetInt(FakeRating::ratingKey, 0), c.stars);
    const auto events = JsonLines(dir.Path() / "events.jsonl");
    ASSERT_FALSE(events.empty());
    // The rating must be the last event sent. Its parameters are a string that itself holds JSON,
    // so for four stars the text is {"Rate":"4"} with the number quoted, not a nested object.
    EXPECT_EQ(events.back(), (nlohmann::json{{"name", "Extras"},
                                             {"params", "{\"Rate\":\"" + std::to_string(c.stars) + "\"}"}}));

    EXPECT_EQ(run.Traffic("call", "launchReviewFlow").size(), static_cast<size_t>(c.launches));
    // The dialog appears only when a launch succeeded. Five stars with a failing launch give 1
    // launch and an opened store, hence no dialog; a failed request gives 0 launches and no dialog
    // either.
    const bool dialog = c.launches > 0 && !c.opensStore;
    EXPECT_EQ(run.Traffic("event", "dialogShown").size(), dialog ? 1u : 0u)
        << "the store's own review dialog";
    const auto opened = run.Traffic("call", "openURL");
    // A fatal check, because the lines after it index the first entry.
    ASSERT_EQ(opened.size(), c.opensStore ? 1u : 0u);
    if (c.opensStore) {
        EXPECT_EQ(opened[0]["address"], storePage);
        EXPECT_EQ(opened[0]["opened"], true);
    }
    EXPECT_FALSE(run.engine->IsApplicationPauseHeld()) << "the store's dialog has closed";
}

// Three and four stars mark the boundary: 3 goes nowhere and 4 launches the review. The one-star
// case scripts both steps to fail and still expects no store page, which shows that the fallback
// applies to good answers only. The case names become test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, RatingSubmitTest,
                         ::testing::Values(SubmitCase{"FourStarsLaunchTheReview", "{}", 4, 1, false},
                                           SubmitCase{"FiveStarsLaunchTheReview", "{}", 5, 1, false},
                                           SubmitCase{"ThreeStarsGoNowhere", "{}", 3, 0, false},
                                           SubmitCase{"OneStarGoesNowhereEvenWhenTheReviewWouldFail",
                                                      R"({"review":{"request":"error","launch":"error"}})", 1,
                                                      0, false},
                                           SubmitCase{"AFailedRequestOpensTheStorePageWithoutALaunch",
                                                      R"({"review":{"request":"error"}})", 4, 0, true},
                                           SubmitCase{"AFailedLaunchOpensTheStorePage",
                                                      R"({"review":{"launch":"error"}})", 5, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tapping 5 and then 2 makes the row shrink, so stars 3 to 5 have to be switched off again.
// Tapping upwards only would miss a popup that never clears a star.
TEST(RatingPromptsTest, TheStarsFollowTheLastTapAndSubmitShowsOnlyAfterOne) {
    testsupport::TempDir dir;
    RatingRun run(dir.Path(), "{}");
    FakeRating& rating = run.Rating();
    rating.ShowFakeRatingPanel();
    EXPECT_FALSE(rating.Submit->gameObject().activeSelf()) << "nothing to submit before a star";
    run.Press("StarButton_5");
    run.Press("StarButton_2");
    // The size is asserted first so that the loop really covers five stars; an empty list would
    // pass without checking anything.
    ASSERT_EQ(rating.stars.size(), 5u);
    for (size_t index = 0; index < rating.stars.size(); ++index) {
        EXPECT_EQ(rating.stars[index]->activeSelf(), index < 2) << "star " << index + 1;
    }
    EXPECT_EQ(rating.StarsCount, 2);
    EXPECT_TRUE(rating.Submit->gameObject().activeInHierarchy());
}

TEST(RatingPromptsTest, AnAnsweredPopupStaysHiddenAtTheNextLaunch) {
    testsupport::TempDir dir;
    {
        // The first run closes with this scope and the next one opens on the same directory, so
        // the answer must come from the saved prefs. Three stars are used, so even an answer that
        // sends the player nowhere counts as given.
        RatingRun first(dir.Path(), "{}");
        first.Rating().ShowFakeRatingPanel();
        first.Give(3);
    }
    RatingRun next(dir.Path(), "{}");
    next.Rating().ShowFakeRatingPanel();
    // The call to show the panel is made but must do nothing, including leaving the time scale
    // alone.
    EXPECT_FALSE(next.Rating().IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "nothing holds the round";
    EXPECT_EQ(next.engine->Prefs().GetInt(FakeRating::ratingKey, 0), 3);
}

// A page, an identifier, and whether the two may be joined into an address.
struct AddressCase {
    const char* page;
    const char* identifier;
    bool opens;
};

class StorePageTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(StorePageTest, OnlyAPackageNameOnAnHttpsPageMakesAnAddress) {
    const auto address = AppRating::StorePage(GetParam().page, GetParam().identifier);
    // Fatal on a mismatch, so the comparison below runs only for cases that were expected to open.
    // A refusal is an empty optional, not an empty string.
    ASSERT_EQ(address.has_value(), GetParam().opens) << GetParam().identifier;
    if (address) {
        EXPECT_EQ(*address, std::string(GetParam().page) + "?id=" + GetParam().identifier);
    }
}

// The accepted identifiers show that digits, underscores and capitals are fine inside a segment.
// The refused ones each break one rule: no dot, an empty segment, a segment starting with a digit,
// or a character such as &, # or a space that could change the address. The last two pair a valid
// identifier with a page that is not https, so the page alone causes the refusal.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, StorePageTest,
    ::testing::Values(AddressCase{"https://store.example/details", "com.brisolve.outfitarena", true},
                      AddressCase{"https://store.example/details", "a.b_2.C3", true},
                      AddressCase{"https://store.example/details", "outfitarena", false},
                      AddressCase{"https://store.example/details", "com..arena", false},
                      AddressCase{"https://store.example/details", "com.1arena", false},
                      AddressCase{"https://store.example/details", "com.arena&id=evil.app", false},
                      AddressCase{"https://store.example/details", "com.arena#x", false},
                      AddressCase{"https://store.example/details", "com.arena --help", false},
                      AddressCase{"https://store.example/details", "", false},
                      AddressCase{"http://store.example/details", "com.brisolve.outfitarena", false},
                      AddressCase{"file:///details", "com.brisolve.outfitarena", false}));

} // namespace
