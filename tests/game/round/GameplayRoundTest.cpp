// The round's set-up and theme wheel, played on the real "Gameplay" scene from content/.

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraphModule.h"
#include "engine/ui/Button.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/round/RoundSession.h"
#include "game/round/UIManager.h"
#include "monetization/ads/AdsManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::RoundSession;
using roundtest::SaveRecord;

// Both overloads give the world position, so a character can be compared directly with the spawn
// point it stands on.
glm::vec3 PositionOf(const engine::Handle<engine::GameObject>& object) {
    return object->transform.position();
}
glm::vec3 PositionOf(const engine::Handle<engine::Transform>& point) {
    return point->position();
}

// The assertion only ends this helper. A test whose press failed carries on, and its later
// expectations fail too.
void PressStart(GameplayHandler& round) {
    ASSERT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
}

// Tells whether the first piece of the theme for this slot is switched on by its own flag,
// whatever its parents do. The result is also false when the theme or the slot is not in the list,
// so false alone does not prove that a piece exists and is hidden.
bool ShowsPiece(const DressUpManager& dressUp, DressThemeType theme, DressType slot) {
    for (const DressTheme& entry : dressUp.dressThemes) {
        if (entry.dressThemeType != theme) {
            continue;
        }
        for (const Dress& piece : entry.dresses) {
            if (piece.dressType == slot) {
                return piece.dressGameObject->activeSelf();
            }
        }
    }
    return false;
}

// Sessions of one test share this folder, so whatever a round saves is what the next session in
// the test starts from.
class GameplayRoundTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;

    // This has to run before the session loads the scene, because an empty folder gives a first
    // launch and therefore the tutorial.
    void NormalRounds() {
        SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    }
};

TEST_F(GameplayRoundTest, FirstLaunchPlaysTheTutorialWithOneOpponent) {
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();

    EXPECT_TRUE(round.IsTutorialRound());
    EXPECT_EQ(round.currentEnvironment, round.tutorialEnvironment);
    EXPECT_TRUE(round.tutorialEnvironment->activeSelf());
    EXPECT_FALSE(round.environments[0]->activeSelf());
    EXPECT_FALSE(round.environments[1]->activeSelf());
    EXPECT_EQ(round.selectedThemeIndex, 8);
    EXPECT_EQ(round.requiredDressThemeType, round.dressThemeTypes[8]);
    // One opponent and the player make two. The player comes last in the list, at index 1.
    EXPECT_EQ(round.spawnPositionsLength, 2);
    EXPECT_EQ(round.playerIndexInArray, 1);
    EXPECT_FALSE(round.canOpponentsDressUp);

    ASSERT_EQ(round.totalPlayersSpawned.size(), 2u);
    EXPECT_EQ(PositionOf(round.totalPlayersSpawned[0]), PositionOf(round.spawnPositions[0]));
    EXPECT_EQ(round.totalPlayersSpawned[1], round.playerObject);
    // The player's index in the list is not the index of the spawn point: he is entry 1 but stands
    // on point 4.
    EXPECT_EQ(PositionOf(round.playerObject), PositionOf(round.spawnPositions[4]));
    // The opponent's agent stays off during set-up and is switched on when play begins, as the
    // tutorial spin test checks.
    EXPECT_FALSE(round.totalPlayersSpawned[0]->GetComponent<engine::nav::NavAgent>()->enabled());
    auto* display = round.totalPlayersSpawned[0]->GetComponent<AIDisplayedUIManager>();
    EXPECT_TRUE(display->nameAndFlagContainer->activeSelf());
    EXPECT_EQ(display->nameText->text, round.nameAndFlagArray[0].name);
    EXPECT_EQ(display->flagImage->sprite, round.nameAndFlagArray[0].flagSprite);

    const auto events = session.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["name"], "GameData");
    // The parameters are stored as JSON text, so key order and spacing must match exactly.
    EXPECT_EQ(events[0]["params"], R"({"Progression":{"Tutorial":"Start"}})");
    EXPECT_EQ(GameData::Instance().currentThemeIndex, 0) << "the tutorial consumes no theme";
    EXPECT_EQ(GameData::Instance().currentEnvironmentIndex, 0) << "nor an arena";
}

TEST_F(GameplayRoundTest, TutorialCharactersWearEverythingOfTheThemeButClothes) {
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    const DressThemeType theme = round.requiredDressThemeType;
    for (const auto& character : round.totalPlayersSpawned) {
        SCOPED_TRACE(character->name);
        const auto& dressUp = *character->GetComponent<DressUpManager>();
        for (const EquippedItems& slot : *dressUp.equippedItemsArray) {
            const bool clothes = slot.equippedDressType == DressType::Clothes;
            // A slot filled from the theme holds the theme's enum value, and a slot without a
            // theme piece holds -1.
            EXPECT_EQ(slot.indexOfDressThemeType, clothes ? -1 : static_cast<std::int32_t>(theme));
            EXPECT_EQ(ShowsPiece(dressUp, theme, slot.equippedDressType), !clothes);
        }
        // The clothes slot is empty, so the starting clothes stay on, while the theme's bottoms
        // replace the starting ones.
        EXPECT_TRUE(dressUp.initialClothes->activeSelf());
        EXPECT_FALSE(dressUp.initialBottoms->activeSelf());
    }
}

TEST_F(GameplayRoundTest, TheTutorialSpinOffersNoRerollAndEndsInPlay) {
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    PressStart(round);
    bool offered = false;
    session.StepUntil([&] {
        // The flag stays set once the button has been seen. A check after the loop alone would
        // miss a button that appeared and went away before play began.
        offered = offered || round.switchthemeButton->activeSelf();
        return round.Phase() == RoundPhase::Play;
    });
    EXPECT_FALSE(offered);
    EXPECT_FALSE(round.startGameplayButton->activeSelf());
    EXPECT_TRUE(round.timeManagerObject->activeSelf());
    EXPECT_TRUE(round.infinityTutorialImageGO->activeSelf());
    EXPECT_TRUE(UIManager::instance->playerUI->activeSelf());
    EXPECT_FALSE(UIManager::instance->earlyGameplayPanel->activeSelf());
    EXPECT_TRUE(round.viewRequiredThemeImagesGO[8]->activeSelf());
    EXPECT_TRUE(round.totalPlayersSpawned[0]->GetComponent<engine::nav::NavAgent>()->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the first tutorial popup pauses play";
}

TEST_F(GameplayRoundTest, NormalRoundsAlternateArenasAndStepThroughTheThemes) {
    NormalRounds();
    for (int roundNumber = 0; roundNumber < 3; ++roundNumber) {
        SCOPED_TRACE("round " + std::to_string(roundNumber));
        // A new session on the same folder acts as the next launch: it reads the indexes that the
        // round before it saved.
        RoundSession session(dir.Path());
        GameplayHandler& round = session.Load();
        EXPECT_FALSE(round.IsTutorialRound());
        // The three rounds use arenas 0, 1 and 0.
        EXPECT_EQ(round.currentEnvironment, round.environments[roundNumber % 2]);
        EXPECT_FALSE(round.tutorialEnvironment->activeSelf());
        EXPECT_EQ(round.selectedThemeIndex, roundNumber);
        EXPECT_EQ(round.requiredDressThemeType, round.dressThemeTypes[roundNumber]);
        EXPECT_EQ(round.spawnPositionsLength, 5);
        EXPECT_EQ(round.playerIndexInArray, 4);
        // The record already names the next arena while this round is on: 1, then 0, then 1.
        EXPECT_EQ(GameData::Instance().currentEnvironmentIndex, (roundNumber + 1) % 2);
        // The theme index is saved one ahead too, so round 0 plays theme 0 and leaves 1 behind.
        EXPECT_EQ(GameData::Instance().currentThemeIndex, roundNumber + 1);
        ASSERT_EQ(round.totalPlayersSpawned.size(), 5u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(PositionOf(round.totalPlayersSpawned[k]), PositionOf(round.spawnPositions[k]));
        }
        EXPECT_EQ(round.totalPlayersSpawned[4], round.playerObject);
        // The level stays at 1 in all three passes because no round is played to its end here.
        EXPECT_EQ(session.Events().back()["params"], R"({"Progression":{"Level_1":"Start"}})");
    }
}

// The saved index before the load, the theme the round takes and the index saved afterwards.
struct SavedThemeCase {
    std::int32_t saved;
    std::int32_t selected;
    std::int32_t savedAfter;
};

// Joins the parameter to the round fixture, so these cases use the same folder and helpers as the
// plain tests.
class SavedThemeIndexTest : public GameplayRoundTest, public ::testing::WithParamInterface<SavedThemeCase> {};

// The index is wrapped when it is read, not when it is saved. With 12 themes, 11 is valid and
// plays theme 11, yet leaves 12 in the record; the next launch finds 12 past the end, plays theme
// 0 and saves 1. A value far outside, such as 40, also goes to 0 and not to its remainder, 4.
TEST_P(SavedThemeIndexTest, TakesTheSavedThemeAndWrapsPastTheList) {
    const auto [saved, selected, savedAfter] = GetParam();
    SaveRecord(dir.Path(), [saved](GameData& data) {
        data.isTutorial = false;
        data.currentThemeIndex = saved;
    });
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    // Another wheel length would move the wrapping point, so the test stops here instead of
    // reporting wrong indexes.
    ASSERT_EQ(round.dressThemeTypes.size(), 12u) << "the cases assume the shipped wheel";
    EXPECT_EQ(round.selectedThemeIndex, selected);
    EXPECT_EQ(GameData::Instance().currentThemeIndex, savedAfter);
}

INSTANTIATE_TEST_SUITE_P(WheelOfTwelve, SavedThemeIndexTest,
                         ::testing::Values(SavedThemeCase{11, 11, 12}, SavedThemeCase{12, 0, 1},
                                           SavedThemeCase{40, 0, 1}));

TEST_F(GameplayRoundTest, TheStartEventCountsTheCompletedLevels) {
    SaveRecord(dir.Path(), [](GameData& data) {
        data.isTutorial = false;
        data.levelCompleted = 4;
    });
    RoundSession session(dir.Path());
    session.Load();
    // The level in the event is the one being started: four completed levels give Level_5.
    EXPECT_EQ(session.Events().back()["params"], R"({"Progression":{"Level_5":"Start"}})");
}

// The pages the wheel showed from the start button to the highlighted result.
std::vector<int> SpinPages(RoundSession& session, GameplayHandler& round) {
    std::vector<int> pages;
    // The recording starts before the button is pressed so that the first advance is not missed.
    // It is held in a local because its callback writes to the local list.
    const engine::Subscription recording =
        round.scrollRect->onPageChanged.Scoped([&pages](int page) { pages.push_back(page); });
    PressStart(round);
    // Engine time is used, so the speed of the machine does not matter. Fourteen waits of a
    // quarter second make 3.5 s, with two frames allowed either way.
    const double pressedAt = engine::Time::time();
    session.StepUntil([&] { return round.Phase() == RoundPhase::ResultShown; });
    // A quarter second before the first advance and between advances, none after the last.
    EXPECT_NEAR(engine::Time::time() - pressedAt, 14 * 0.25, 2 * roundtest::frameSeconds);
    return pages;
}

class WheelSpinTest : public GameplayRoundTest, public ::testing::WithParamInterface<std::int32_t> {};

// The wheel starts on page 0, so the first advance shows page 1 and the twelfth wraps to 0. With
// 12 themes, the fourteenth ends on page 14 % 12 = 2. Target 2 is then already showing, while any
// other target needs one more jump, which makes 15 pages.
TEST_P(WheelSpinTest, AdvancesFourteenTimesThenLandsOnTheTarget) {
    const std::int32_t target = GetParam();
    SaveRecord(dir.Path(), [target](GameData& data) {
        data.isTutorial = false;
        data.currentThemeIndex = target;
    });
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    const auto pages = SpinPages(session, round);
    const int count = static_cast<int>(round.dressThemeTypes.size());
    // Asserted before the loop, which reads the first fourteen entries by index.
    ASSERT_GE(pages.size(), 14u);
    for (int advance = 0; advance < 14; ++advance) {
        EXPECT_EQ(pages[advance], (advance + 1) % count) << "advance " << advance + 1;
    }
    ASSERT_LE(pages.size(), 15u) << "one jump to the target at most";
    EXPECT_EQ(pages.back(), target);
    EXPECT_EQ(round.scrollRect->CurrentPage(), target);
    // The whole row is checked, so a highlight left on a second picture fails the test too.
    for (std::int32_t index = 0; index < count; ++index) {
        EXPECT_EQ(round.selectedThemeImagesOnScrollGO[index]->activeSelf(), index == target);
    }
    EXPECT_TRUE(round.selectedThemeGO->activeSelf());
    EXPECT_TRUE(round.switchthemeButton->activeSelf()) << "normal rounds offer a re-roll";
}

// The first and last pages need the final jump, and page 2 is where fourteen advances stop on a
// wheel of twelve.
INSTANTIATE_TEST_SUITE_P(Targets, WheelSpinTest, ::testing::Values(0, 2, 11));

TEST_F(GameplayRoundTest, ARerollNeverLandsOnTheThemeItReplaces) {
    NormalRounds();
    RoundSession session(dir.Path(), 7);
    GameplayHandler& round = session.Load();
    for (std::int32_t current = 0; current < static_cast<std::int32_t>(round.dressThemeTypes.size());
         ++current) {
        // ChooseRandomValue avoids the current selectedThemeIndex, so setting the field is enough
        // to test each theme as the one replaced.
        round.selectedThemeIndex = current;
        for (int draw = 0; draw < 50; ++draw) {
            // The drawn value is not stored in the round, so all 50 draws are made against the
            // same current theme.
            const std::int32_t next = round.ChooseRandomValue();
            ASSERT_NE(next, current);
            ASSERT_GE(next, 0);
            ASSERT_LT(next, static_cast<std::int32_t>(round.dressThemeTypes.size()));
        }
    }
}

TEST_F(GameplayRoundTest, TheRerollRewardSpinsAgainToANewThemeWithoutTouchingTheSavedIndex) {
    NormalRounds();
    RoundSession session(dir.Path(), 3);
    GameplayHandler& round = session.Load();
    // The first spin has to reach its result before the reward, since the re-roll replaces a theme
    // that is already shown.
    SpinPages(session, round);
    ASSERT_EQ(round.selectedThemeIndex, 0);

    // The reward is called directly, without an ad. The checks below run before any frame is
    // stepped, so the new theme, its type and the HUD text must all be set inside this call.
    round.SwitchThemeOnReward();
    EXPECT_TRUE(round.canSwitchTheme);
    EXPECT_FALSE(round.switchthemeButton->activeSelf());
    EXPECT_FALSE(round.selectedThemeGO->activeSelf());
    EXPECT_NE(round.selectedThemeIndex, 0);
    EXPECT_EQ(round.requiredDressThemeType, round.dressThemeTypes[round.selectedThemeIndex]);
    EXPECT_EQ(UIManager::instance->requiredDressThemeText->text, ToString(round.requiredDressThemeType));

    int advances = 0;
    // Subscribed after the first spin, so only the pages of the second one are counted.
    const engine::Subscription counting =
        round.scrollRect->onPageChanged.Scoped([&advances](int) { ++advances; });
    bool offeredAgain = false;
    session.StepUntil([&] {
        offeredAgain = offeredAgain || round.switchthemeButton->activeSelf();
        return round.Phase() == RoundPhase::Play;
    });
    // Fourteen advances are certain, and a jump to the target can add one more.
    EXPECT_GE(advances, 14);
    // The button must stay hidden for the whole second spin: a round gives one re-roll.
    EXPECT_FALSE(offeredAgain);
    EXPECT_EQ(round.scrollRect->CurrentPage(), round.selectedThemeIndex);
    // The load already saved 1 as the next theme. The re-roll changes this round only and leaves
    // that value alone.
    EXPECT_EQ(GameData::Instance().currentThemeIndex, 1);
}

TEST_F(GameplayRoundTest, TheRerollButtonDoesNothingWithoutAReadyVideo) {
    NormalRounds();
    RoundSession session(dir.Path());
    // The manager is added before the scene loads, and the test gives it no video.
    session.Engine().CreateGameObject("Ads").AddComponent<AdsManager>();
    GameplayHandler& round = session.Load();
    SpinPages(session, round);
    // The click itself is accepted, so the checks below show that it was the missing video, not a
    // dead button, that kept the theme.
    ASSERT_TRUE(round.switchthemeButton->GetComponent<engine::ui::Button>()->Click());
    EXPECT_FALSE(round.canSwitchTheme);
    EXPECT_EQ(round.selectedThemeIndex, 0);
    // The press must not hold up the round, which still has to reach play with its first theme.
    session.StepUntil([&] { return round.Phase() == RoundPhase::Play; });
}

// One method does both: the first call opens the frame and hides the button, the second undoes it.
// While the frame is open the hidden button cannot be pressed.
TEST_F(GameplayRoundTest, TheViewButtonOpensAndClosesTheRequiredThemeFrame) {
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    auto* view = round.viewRequiredThemeButton->GetComponent<engine::ui::Button>();
    round.ViewAndHideRequiredThemeFrame();
    EXPECT_TRUE(round.viewRequiredThemeBG->activeSelf());
    EXPECT_FALSE(round.viewRequiredThemeButton->activeSelf());
    EXPECT_FALSE(view->IsInteractable());
    round.ViewAndHideRequiredThemeFrame();
    EXPECT_FALSE(round.viewRequiredThemeBG->activeSelf());
    EXPECT_TRUE(round.viewRequiredThemeButton->activeSelf());
}

TEST_F(GameplayRoundTest, RedCarpetArrowsScrollUntilStopped) {
    NormalRounds();
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    ASSERT_TRUE(round.redCarpetArrowsGO);
    // The arrows must belong to the arena on show, otherwise the scroll would run on a carpet
    // nobody sees.
    ASSERT_TRUE(round.redCarpetArrowsGO->transform.IsChildOf(round.currentEnvironment->transform))
        << "the shown arena registers its own carpet";
    engine::Material& material = round.redCarpetArrowsMaterial->material;

    round.AnimateRedCarpetArrows(true);
    EXPECT_TRUE(round.redCarpetArrowsGO->activeSelf());
    session.Step(18); // 0.3 s: half a cycle
    // The offset runs from 0 to -1 in 0.6 s, so 18 frames at 60 per second bring it to -0.5.
    EXPECT_NEAR(material.textureOffset.x, -0.5f, 0.05f);
    session.Step(24); // 0.7 s: into the second cycle
    // After 42 frames, 0.7 s, the second cycle is 0.1 s old: 0.1 / 0.6 gives about -0.17, which is
    // within the tolerance.
    EXPECT_NEAR(material.textureOffset.x, -0.2f, 0.05f);

    round.AnimateRedCarpetArrows(true); // restarting replaces the running scroll
    // Read without stepping a frame, so the restart itself has to put the offset back to exactly
    // 0.
    EXPECT_EQ(material.textureOffset.x, 0.0f);
    round.AnimateRedCarpetArrows(false);
    EXPECT_FALSE(round.redCarpetArrowsGO->activeSelf());
    // The value is remembered instead of expecting 0: stopping has to freeze the offset, wherever
    // it is.
    const float stopped = material.textureOffset.x;
    session.Step(10);
    EXPECT_EQ(material.textureOffset.x, stopped);
}

// The first normal round shows the first arena. Its kiosk must block the graph, while the place of
// the second arena's fountain stays walkable, because that arena is switched off when the graph is
// scanned.
TEST_F(GameplayRoundTest, TheShownArenasWallsBlockTheScannedGraph) {
    NormalRounds();
    RoundSession session(dir.Path());
    session.Load();
    const auto& nav = session.Engine().Module<engine::nav::NavGraphModule>();
    ASSERT_NE(nav.Graph(), nullptr);
    const auto kiosk = nav.Graph()->NodeAt({-10.0f, 0.0f, -4.0f});  // a kiosk of the first arena
    const auto fountain = nav.Graph()->NodeAt({-9.0f, 0.0f, 4.0f}); // a fountain of the second
    // Both points must lie on the graph before the nodes are dereferenced below.
    ASSERT_TRUE(kiosk && fountain);
    EXPECT_FALSE(nav.Graph()->IsWalkable(*kiosk));
    EXPECT_TRUE(nav.Graph()->IsWalkable(*fountain));
}

} // namespace
