// The round's HUD on the real "Gameplay" scene: the loading-ad panel, the required-theme
// display, the HUD's first frame (banner, star popup), and the restart and home buttons with
// the sound player the splash creates.

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "game/GameScenes.h"
#include "game/round/PlayingRound.h"
#include "game/shell/GameManager.h"
#include "monetization/services/FakeRating.h"
#include "support/PolicyAccepted.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using roundtest::PlayingRound;
using roundtest::RoundSession;
using roundtest::SaveRecord;

// Tests the HUD in two settings. The plain tests put up a round scene directly and then call HUD
// methods or read what the scene shows. The button tests start at the splash instead, because the
// sound player and the game manager they rely on persist from there into the round. Durations are
// measured by counting steps at 60 frames per second, which also works while the ad panel holds
// game time at zero.
constexpr int framesPerSecond = 60;

// Asks for the whole chain of parents to be active, so a panel under a hidden parent does not
// count as showing.
bool Showing(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

TEST(HudPanelsTest, TheLoadingAdPanelAsksOnceAtThreeQuartersAndClosesAfterOneAndAHalfSeconds) {
    testsupport::TempDir dir;
    PlayingRound play(dir.Path(), false);
    play.StartPlay();
    play.session->Step(10);
    UIManager& hud = play.Hud();

    // Opening the panel stops game time, so its bar can only fill by real time.
    hud.ShowAdPanel();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    int requestFrame = -1;
    int closeFrame = -1;
    float fillBefore = 0.0f;
    // Runs for at most 180 frames, twice the expected life of the panel, so a panel that never
    // closes leaves closeFrame at -1 and fails below.
    for (int frame = 1; frame <= 3 * framesPerSecond && closeFrame < 0; ++frame) {
        // The fill is kept from before the step, so that the frame of the request can be checked
        // from both sides: at most 0.75 before it and above 0.75 after it.
        fillBefore = hud.adFill->fillAmount();
        play.session->Step();
        if (requestFrame < 0 && play.ads->interstitialsShown > 0) {
            requestFrame = frame;
            EXPECT_LE(fillBefore, 0.75f);
            EXPECT_GT(hud.adFill->fillAmount(), 0.75f);
        }
        if (!Showing(hud.loadingAdsPanel)) {
            closeFrame = frame;
        } else {
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        }
    }
    // Counted after the panel has closed: the bar stays above three quarters for some 20 more
    // frames, and none of them may ask again.
    EXPECT_EQ(play.ads->interstitialsShown, 1);
    // With the bar filling evenly over 90 frames, three quarters falls at 67.5, so the request
    // comes in frame 67 or 68.
    EXPECT_NEAR(requestFrame, 67, 1) << "about 1.1 s of real time";
    EXPECT_NEAR(closeFrame, 90, 1) << "1.5 s of real time";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(HudPanelsTest, TheRequiredThemeReadsAsItsEnumeratorNameBesideItsIcon) {
    testsupport::TempDir dir;
    RoundSession session(dir.Path());
    session.Load();
    UIManager& hud = *UIManager::instance;
    const std::pair<DressThemeType, const char*> cases[] = {
        {DressThemeType::VIP_12, "VIP_12"},
        {DressThemeType::VIP_3, "VIP_3"},
        {DressThemeType::AmusementPark, "AmusementPark"},
    };
    for (const auto& [theme, name] : cases) {
        // The icon index is passed in separately from the theme, so index 2 can stay the same
        // while only the name changes.
        hud.UpdateDisplayerRequiredDress(theme, 2);
        EXPECT_EQ(hud.requiredDressThemeText->text, name);
        for (size_t icon = 0; icon < hud.requiredDressThemeIcons.size(); ++icon) {
            // Looks at every icon, so one left on from an earlier call is caught as well.
            EXPECT_EQ(hud.requiredDressThemeIcons[icon]->activeSelf(), icon == 2) << "icon " << icon;
        }
    }
}

TEST(HudPanelsTest, EveryWheelCardCarriesItsThemesNameOverItsOwnPicture) {
    testsupport::TempDir dir;
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    // The two lists run in parallel, slot by slot, so the loop may index both only if their sizes
    // agree.
    ASSERT_EQ(round.themeScrollDisplayedImages.size(), round.dressThemeTypes.size());
    std::set<std::string> pictures;
    for (size_t slot = 0; slot < round.themeScrollDisplayedImages.size(); ++slot) {
        const engine::ui::Image& card = *round.themeScrollDisplayedImages[slot];
        const auto* name = card.gameObject().transform.Find("NameBand/Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->gameObject().GetComponent<engine::ui::Text>()->text,
                  ToString(round.dressThemeTypes[slot]));
        pictures.insert(card.sprite);
    }
    // A set drops duplicates, so equal sizes mean that all pictures differ; two cards sharing one
    // sprite would leave it one short.
    EXPECT_EQ(pictures.size(), round.themeScrollDisplayedImages.size());
}

TEST(HudPanelsTest, TheFirstFrameShowsABannerAndTheStarPopupOnlyInTheFirstNormalRound) {
    struct Case {
        const char* name;
        bool tutorial;
        int levelCompleted;
        int isRated;
        bool popup;
    };
    // Each row after the first changes exactly one field of the first, which shows that each
    // condition alone is enough to keep the popup away.
    const Case cases[] = {
        {"first normal round", false, 0, 0, true},
        {"tutorial", true, 0, 0, false},
        {"a later round", false, 1, 0, false},
        {"answered in an earlier run", false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        SaveRecord(dir.Path(), [&](GameData& data) {
            data.isTutorial = c.tutorial;
            data.levelCompleted = c.levelCompleted;
        });
        RoundSession session(dir.Path());
        session.Engine().Prefs().SetInt(FakeRating::ratedKey, c.isRated);
        const auto ads = roundtest::AddScriptedAds(session.Engine());
        // A bare rating object with a hidden child as its popup. It has to exist before the scene
        // loads, so that the round's first frame finds it.
        engine::GameObject& ratingObject = session.Engine().CreateGameObject("FakeRating");
        engine::GameObject& popup = session.Engine().CreateGameObject("Popup", &ratingObject.transform);
        popup.SetActive(false);
        ratingObject.AddComponent<FakeRating>().Popup = &popup;

        session.Load();
        EXPECT_TRUE(AdsManager::Instance->BannerStatus);
        EXPECT_EQ(popup.activeSelf(), c.popup);
    }
}

// A run as the app starts it: the splash, then a normal round up to the start of play; the
// app's persistent objects come from the splash.
class HudButtonsTest : public ::testing::Test {
protected:
    // Declared before the engine, which keeps its data there, so the directory is removed last.
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;

    // The saved record, the answered star popup and the accepted policy must all come before the
    // first scene loads, or one of their dialogs or the tutorial could stand between the splash
    // and the round. The round gets one frame of its own before its start button is clicked.
    void SetUp() override {
        SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.Path(), 1, {}});
        roundtest::AnswerStarPopupEarlier(*engine);
        GameData::Unload();
        RegisterGameScenes(*engine);
        testsupport::AcceptedPolicyEarlier(*engine);
        engine->Scenes().LoadScene(FirstSceneName());
        StepUntil([] { return static_cast<bool>(GameplayHandler::instance); });
        engine->Step(roundtest::frameSeconds); // the round's first frame
        GameplayHandler& round = *GameplayHandler::instance;
        ASSERT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
        StepUntil([&round] { return round.Phase() == RoundPhase::Play; });
    }
    void TearDown() override {
        // The engine goes first, while the record its objects work with is still loaded.
        engine.reset();
        GameData::Unload();
    }

    // The condition is tested before the first step, so nothing is stepped if it already holds,
    // and once more in the final assert. Conditions that count must allow for that extra call.
    void StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            engine->Step(roundtest::frameSeconds);
        }
        ASSERT_TRUE(done()) << "not reached in " << limit << " frames";
    }
    [[nodiscard]] std::string ActiveScene() const { return engine->Scenes().GetActiveScene().name(); }

    // The click sound is looked for right after the press, without a step in between, while its
    // one-shot is still active.
    static void Press(const std::string& button) {
        EXPECT_TRUE(PlayingRound::Press(*UIManager::instance->playerUI, button));
        EXPECT_TRUE(Clicking()) << "the button sounds";
    }

    // Returns the game frames until a new scene (or a new round) is active; frames behind a
    // full-screen ad (the application pause) are no game frames.
    int FramesUntilASceneChange() {
        // The scene name alone cannot show a restart, because Gameplay is followed by Gameplay.
        // That case is recognised by the old handler being gone and a new one being registered.
        const std::string before = ActiveScene();
        // A weak handle, not the address: the next round's handler may be allocated where the
        // old one was.
        const engine::Handle<GameplayHandler> round = GameplayHandler::instance;
        int frames = 0;
        StepUntil([&] {
            // The extra calls made by StepUntil bring the count up to two above the frames
            // stepped, which the callers' tolerance of 3 covers.
            frames += engine->IsApplicationPauseHeld() ? 0 : 1;
            return (!round && GameplayHandler::instance) || ActiveScene() != before;
        });
        return frames;
    }

    [[nodiscard]] static bool Clicking() {
        const auto& shots = AudioManager::Instance->SFXSource->ActiveOneShots();
        return std::ranges::any_of(shots, [](const auto& shot) { return shot.clip.id == "sfx_click"; });
    }
};

TEST_F(HudButtonsTest, TheRoundsMusicComesFromTheSplashsSoundPlayer) {
    ASSERT_TRUE(AudioManager::Instance);
    // Objects kept across scene loads live in this scene, so the name shows that the player was
    // not created by the round.
    EXPECT_EQ(AudioManager::Instance->gameObject().scene().name(), "DontDestroyOnLoad");
    const engine::AudioSource& music = *AudioManager::Instance->MusicSource;
    EXPECT_TRUE(music.isPlaying());
    // Only the start of the id is compared, so any of the gameplay tracks will do.
    EXPECT_TRUE(music.clip && music.clip->id.starts_with("music_gameplay"));
}

TEST_F(HudButtonsTest, RestartLoadsANewRoundBehindATwoSecondBar) {
    Press("RestartButton");
    EXPECT_FALSE(GameManager::instance->fromGameplay);
    // Two seconds are 120 frames, so 117 to 123 are accepted.
    EXPECT_NEAR(FramesUntilASceneChange(), 2 * framesPerSecond, 3);
    EXPECT_EQ(ActiveScene(), "Gameplay");
}

TEST_F(HudButtonsTest, HomeGoesToTheMainMenuBehindAFourSecondBar) {
    Press("HomeButton");
    EXPECT_TRUE(GameManager::instance->fromGameplay) << "the menu learns where the player came from";
    EXPECT_NEAR(FramesUntilASceneChange(), 4 * framesPerSecond, 3);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

} // namespace
