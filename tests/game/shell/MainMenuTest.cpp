// The main menu on the real "MainMenu" scene from content/: saved progress, its ads, the play
// button, the settings panel's toggles and the followers offer, pressed through its buttons.

#include "game/round/InstructionsManager.h"
#include "game/shell/MenuSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

using menutest::MenuSession;

// Drives the menu through a MenuSession: a test prepares the stored record, enters the menu,
// presses buttons through the bot, then compares what is shown with what is stored.
class MainMenuTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Built in place because a MenuSession can be neither copied nor moved. It stands below `dir`,
    // so it is destroyed before its directory.
    std::optional<MenuSession> session{std::in_place, dir.Path()};

    // A new process on the same data directory.
    void Restart() {
        // Destroys the old engine with its objects, so menu, ads and audio references taken
        // earlier must not be used after this.
        session.reset();
        session.emplace(dir.Path());
    }

    // Takes the parents into account: an object that is itself active but sits in a closed panel
    // does not count as shown.
    [[nodiscard]] static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object->activeInHierarchy();
    }
};

// A stored player entry and the two texts the menu must show for it.
struct ProgressCase {
    const char* name;
    std::optional<PlayerDetail> saved; // the player's entry; nothing: a fresh install
    const char* stars;
    const char* followers;
};

class MainMenuProgressTest : public MainMenuTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MainMenuProgressTest, ShowsThePlayersStepsAndFollowersFromTheLastEntry) {
    // Skipped for a fresh install, because SaveRecord() would itself leave a stored record behind.
    if (const auto saved = GetParam().saved) {
        MenuSession::SaveRecord([&](GameData& data) {
            // Fills all the entries, the player's too, with 7 and 900; the player's is then
            // overwritten. A menu that read the wrong entry would show those numbers.
            for (PlayerDetail& opponent : data.playerDetails) {
                opponent = PlayerDetail(7, 900);
            }
            data.playerDetails[MainMenuHandler::playerDetailIndex] = *saved;
        });
    }
    const MainMenuHandler& menu = session->EnterMenu();
    EXPECT_EQ(menu.stars_Text->text, GetParam().stars);
    EXPECT_EQ(menu.popularity_Text->text, GetParam().followers);
}

// 2147483647 is the largest 32-bit signed value. The big counts must appear in full, without
// separators or shortening.
INSTANTIATE_TEST_SUITE_P(Records, MainMenuProgressTest,
                         ::testing::Values(ProgressCase{"FreshInstall", std::nullopt, "0", "0"},
                                           ProgressCase{"Saved", PlayerDetail(12, 340), "12", "340"},
                                           ProgressCase{"LargeCounts", PlayerDetail(2147483647, 1000000),
                                                        "2147483647", "1000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, TheBuiltMenuHasEveryWire) {
    session->EnterMenu();
    EXPECT_FALSE(session->LoggedStartingWith("wiring:"));
}

TEST_F(MainMenuTest, ThePrivacyOptionsButtonSitsInTheSettingsPanelAndHidesWhileTheOptionsAreNotRequired) {
    const MainMenuHandler& menu = session->EnterMenu();
    // With the panel open, a hidden button can only be due to the button's own state.
    ASSERT_TRUE(session->Press(MenuButton::OpenSettings));
    const engine::Transform* button = menu.settingsPanel->transform.Find(
        std::string("Popup/") + MainMenuSceneBuilder::privacyOptionsButtonName);
    ASSERT_NE(button, nullptr) << "a button of the settings popup";
    // Asks for the button's own flag, not its state in the hierarchy, so the result does not
    // depend on the panel around it.
    EXPECT_FALSE(button->gameObject().activeSelf()) << "no consent information says the options are required";
}

TEST_F(MainMenuTest, EveryVisitRestartsTheMenuMusicWithAFadeIn) {
    session->EnterMenu();
    const engine::AudioSource& music = *AudioManager::Instance->MusicSource;
    ASSERT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip->id, "music_menu");
    // EnterMenu() runs a single frame after the scene change, so the volume has hardly risen yet.
    EXPECT_LT(music.volume(), 0.1f) << "the fade-in has just begun";
    // 120 frames of 1/60 s are two seconds, enough to bring the play position past 1.5.
    session->Step(120);
    EXPECT_GT(music.time(), 1.5f);

    session->EnterMenu();
    EXPECT_TRUE(music.isPlaying());
    // isPlaying() would also be true if the track had simply gone on; the position near zero is
    // what proves the restart.
    EXPECT_LT(music.time(), 0.1f) << "the music already playing starts again";
}

TEST_F(MainMenuTest, TheHomePathRequestsBothInterstitialsAndASecondVisitOnlyTheFirst) {
    // Stands in for coming home from a round. The menu clears the flag when it has used it, which
    // is why the second visit below makes one request.
    GameManager::instance->fromGameplay = true;
    session->EnterMenu();
    EXPECT_TRUE(AdsManager::Instance->BannerStatus) << "the menu wants its banner";
    EXPECT_EQ(session->InterstitialRequests(),
              (std::vector<std::string>{"MainMenu_Start", "MainMenu_FromGamePlay"}));
    EXPECT_FALSE(GameManager::instance->fromGameplay);

    session->EnterMenu();
    // The list covers the whole session, so the last entry is the one request of the second visit.
    EXPECT_EQ(session->InterstitialRequests(),
              (std::vector<std::string>{"MainMenu_Start", "MainMenu_FromGamePlay", "MainMenu_Start"}));
}

TEST_F(MainMenuTest, EachFollowersRewardAddsExactlyOneHundredAndIsSavedAtOnce) {
    MenuSession::SaveRecord([](GameData& data) {
        data.playerDetails[MainMenuHandler::playerDetailIndex] = PlayerDetail(5, 40);
        // An opponent's entry as a control: its 70 must stay untouched by the reward.
        data.playerDetails[0] = PlayerDetail(3, 70);
    });
    const MainMenuHandler& menu = session->EnterMenu();
    AdsManager& ads = *AdsManager::Instance;

    ASSERT_TRUE(session->Press(MenuButton::OpenFollowersOffer));
    EXPECT_TRUE(Shown(menu.moreFollowersPanel));
    ASSERT_TRUE(session->Press(MenuButton::WatchVideoForFollowers));
    // Pressing the button only registers the callback. The followers are added when the reward
    // arrives.
    ASSERT_TRUE(ads.OnRewardComplete) << "the reward waits for the video";
    EXPECT_EQ(menu.popularity_Text->text, "40") << "no reward, no followers";
    EXPECT_TRUE(Shown(menu.moreFollowersPanel));

    // Plays the part of the finished video: 40 + 100 gives 140.
    ads.InvokeReward();
    EXPECT_FALSE(Shown(menu.moreFollowersPanel));
    EXPECT_EQ(menu.popularity_Text->text, "140");
    // Parsed from the preference store and not taken from memory, so it shows that the reward was
    // saved without a further step.
    const GameData stored = session->StoredRecord();
    // Written through playerDetailIndex but read at 4, which also pins the player to the last of
    // the five entries.
    EXPECT_EQ(stored.playerDetails[4].popularityEarned, 140);
    EXPECT_EQ(stored.playerDetails[4].stepsCovered, 5);
    EXPECT_EQ(stored.playerDetails[0].popularityEarned, 70);

    // The first reward used up the callback, so this one must add nothing. A new video is needed
    // to reach 240.
    ads.InvokeReward(); // a second reward event without a new video
    EXPECT_EQ(session->StoredRecord().playerDetails[4].popularityEarned, 140);

    ASSERT_TRUE(session->Press(MenuButton::OpenFollowersOffer));
    ASSERT_TRUE(session->Press(MenuButton::WatchVideoForFollowers));
    ads.InvokeReward();
    EXPECT_EQ(menu.popularity_Text->text, "240");

    Restart();
    EXPECT_EQ(session->EnterMenu().popularity_Text->text, "240");
}

// 2147483600 + 100 would be 53 above the largest 32-bit value, so the count has to stop at
// 2147483647, both on screen and in the store.
TEST_F(MainMenuTest, FollowersStopAtTheLargestCountInsteadOfWrapping) {
    MenuSession::SaveRecord([](GameData& data) {
        data.playerDetails[MainMenuHandler::playerDetailIndex] = PlayerDetail(0, 2147483600);
    });
    MainMenuHandler& menu = session->EnterMenu();
    // Called directly, without opening the offer panel first.
    menu.GetMoreFollowers();
    AdsManager::Instance->InvokeReward();
    EXPECT_EQ(menu.popularity_Text->text, "2147483647");
    EXPECT_EQ(session->StoredRecord().playerDetails[4].popularityEarned, 2147483647);
}

TEST_F(MainMenuTest, PlayStartsARoundBehindAFourSecondBarAndLeavesTheFlagCleared) {
    GameManager::instance->fromGameplay = true;
    session->EnterMenu();
    // Taken as a baseline, since ClicksSounding() counts the clicks still sounding at this moment
    // and not those played so far.
    const int clicks = MenuSession::ClicksSounding();
    ASSERT_TRUE(session->Press(MenuButton::Play));
    // Read after Press(), which has already run one frame. The tolerance of two frames in the
    // check below covers this.
    const double pressedAt = session->Engine().Clock().time;
    EXPECT_EQ(MenuSession::ClicksSounding(), clicks + 1);
    session->StepUntil([this] { return session->ActiveScene() == "Gameplay"; });

    EXPECT_NEAR(session->Engine().Clock().time - pressedAt, 4.0, 2 * menutest::frameSeconds);
    EXPECT_FALSE(GameManager::instance->fromGameplay);
    EXPECT_FALSE(session->Bot().MenuShown());
}

// The reward arrives in the gameplay scene, when the menu that asked for it no longer exists, so
// the callback may not rely on the menu's objects. A fresh install starts at 0, hence the 100.
TEST_F(MainMenuTest, AFollowersRewardEarnedAfterTheMenuIsGoneIsStillSaved) {
    session->EnterMenu();
    ASSERT_TRUE(session->Press(MenuButton::OpenFollowersOffer));
    ASSERT_TRUE(session->Press(MenuButton::WatchVideoForFollowers));
    ASSERT_TRUE(session->Press(MenuButton::Play));
    session->StepUntil([this] { return session->ActiveScene() == "Gameplay"; });

    AdsManager::Instance->InvokeReward();
    EXPECT_EQ(session->StoredRecord().playerDetails[4].popularityEarned, 100);
}

TEST_F(MainMenuTest, SettingsTogglesMuteTheChannelsAndTheNextVisitShowsThemAsLeft) {
    const MainMenuHandler& menu = session->EnterMenu();
    const engine::AudioSource& music = *AudioManager::Instance->MusicSource;
    const engine::AudioSource& sfx = *AudioManager::Instance->SFXSource;
    EXPECT_FALSE(Shown(menu.settingsPanel));

    // Holds the expected number and is raised in step with the clicks that should be heard.
    int clicks = MenuSession::ClicksSounding();
    ASSERT_TRUE(session->Press(MenuButton::OpenSettings));
    EXPECT_TRUE(Shown(menu.settingsPanel));
    EXPECT_EQ(MenuSession::ClicksSounding(), ++clicks);
    EXPECT_TRUE(Shown(menu.musicOnButton));
    EXPECT_FALSE(Shown(menu.musicOffButton));

    ASSERT_TRUE(session->Press(MenuButton::MuteMusic));
    ASSERT_TRUE(session->Press(MenuButton::MuteSound));
    EXPECT_TRUE(music.mute);
    EXPECT_TRUE(sfx.mute);
    EXPECT_FALSE(Shown(menu.musicOnButton));
    EXPECT_TRUE(Shown(menu.musicOffButton));
    EXPECT_FALSE(Shown(menu.sfxOnButton));
    EXPECT_TRUE(Shown(menu.sfxOffButton));
    // Press() returns false when the bot cannot reach a button, which confirms from the player's
    // side that the toggle has swapped.
    EXPECT_FALSE(session->Press(MenuButton::MuteMusic)) << "its button is hidden now";

    AdsManager::Instance->PrivacyPolicy = "https://example.org/privacy";
    ASSERT_TRUE(session->Press(MenuButton::PrivacyPolicy));
    // Two above the starting count: one click for opening the settings and one for this button.
    // The mute presses in between are expected to add none.
    EXPECT_EQ(MenuSession::ClicksSounding(), ++clicks) << "a muted channel still plays, silently";
    EXPECT_GT(AdsManager::Instance->AppOpenTimer, 0.0f) << "the next app-open ad is pushed back";
    EXPECT_TRUE(session->TrafficHas("\"address\":\"https://example.org/privacy\""));
    ASSERT_TRUE(session->Press(MenuButton::CloseSettings));
    EXPECT_FALSE(Shown(menu.settingsPanel));

    // A new menu object: `menu` belongs to the scene that was just left, while `music` and `sfx`
    // are still used across visits.
    const MainMenuHandler& next = session->EnterMenu();
    EXPECT_TRUE(music.mute);
    EXPECT_TRUE(music.isPlaying()) << "the menu music starts muted";
    ASSERT_TRUE(session->Press(MenuButton::OpenSettings));
    EXPECT_TRUE(Shown(next.musicOffButton));
    EXPECT_FALSE(Shown(next.musicOnButton));
    EXPECT_TRUE(Shown(next.sfxOffButton));

    // Unmuting one channel must leave the other alone, so the sound effects stay muted.
    ASSERT_TRUE(session->Press(MenuButton::UnmuteMusic));
    EXPECT_FALSE(music.mute);
    EXPECT_TRUE(sfx.mute);
    EXPECT_TRUE(Shown(next.musicOnButton));
}

TEST_F(MainMenuTest, TheInstructionPopupsCoverTheMenuUntilEachHasBeenClosedOnce) {
    // Looks up the instance on each call, so it reads the current popups even after a scene change
    // or Restart(). The pair holds the play instructions first and the stars instructions second.
    const auto popupShown = [] {
        const InstructionsManager& instructions = *InstructionsManager::instance;
        return std::pair(instructions.playGameInstructions->activeInHierarchy(),
                         instructions.starsInstructions->activeInHierarchy());
    };
    // The bot's object survives scene changes, so this reference holds for both visits, but not
    // beyond Restart().
    MenuBot& bot = session->Bot();
    session->EnterMenu();
    EXPECT_EQ(popupShown(), std::pair(true, false));
    EXPECT_TRUE(bot.InstructionShown());
    ASSERT_TRUE(session->Press(MenuButton::CloseInstructions));
    EXPECT_FALSE(bot.InstructionShown());
    // Closing the popup stores its flag at once, and that lets the next visit move on to the stars
    // popup.
    EXPECT_FALSE(session->StoredRecord().playGameInstructions);

    session->EnterMenu();
    EXPECT_EQ(popupShown(), std::pair(false, true));
    ASSERT_TRUE(session->Press(MenuButton::CloseInstructions));

    // Both flags must now come from the disk; had either been kept only in memory, its popup would
    // return here.
    Restart();
    session->EnterMenu();
    EXPECT_EQ(popupShown(), std::pair(false, false));
    // With no popup open there is nothing to close, so the press is refused.
    EXPECT_FALSE(session->Press(MenuButton::CloseInstructions));
}

} // namespace
