// The podium on the real "Gameplay" scene: how play ends, the podium doubles, the rating
// exchange and the end of the tutorial.

#include "engine/navigation/NavAgent.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/AIManager.h"
#include "game/ranking/EnterPodiumTrigger.h"
#include "game/ranking/OpponentRatingImage.h"
#include "game/ranking/PodiumSession.h"
#include "game/round/TimeManager.h"
#include "support/TempDir.h"

#include <algorithm>
#include <charconv>
#include <gtest/gtest.h>
#include <set>

namespace {

using podiumtest::framesPerSecond;
using podiumtest::PodiumSession;

// Plays whole rounds through a PodiumSession and reads the outcome off the scene's own components.
// A test builds the session, optionally edits the saved data in the constructor's callback, calls
// StartPlay, then reaches the podium through SetupPodium or one of the two PodiumWay routes.
// RateOpponents then supplies the player's stars, and StepUntil runs frames until the wanted state
// shows. Competitors are indexed with the opponents first and the player last, so the player is 1
// in the tutorial and 4 in a normal round. The fixtures hold just the directory, which outlives
// the session local to each test.
enum class PodiumWay { Entrance, TimerExpiry };

// Reads the ratings back from the labels on screen, in spawn order, so the tests check what the
// player sees rather than an internal number.
std::vector<std::int32_t> ReceivedRatings(const GameplayHandler& round) {
    std::vector<std::int32_t> ratings;
    for (const auto& entry : round.spawnedOpponentRatingImagesGO) {
        const std::string& text = entry->GetComponent<OpponentRatingImage>()->ratingText->text;
        // from_chars leaves this zero in place when the text does not start with a number, so an
        // empty or garbled label counts as 0, a value outside every allowed set below.
        std::int32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        ratings.push_back(value);
    }
    return ratings;
}

// The lookup uses at(), so an index without a double throws instead of reading past the end, for
// instance when called before the podium has built its doubles.
DressUpManager& DoubleOutfit(const GameplayHandler& round, size_t competitor) {
    return *round.totalPlayersSpawnedForCompetition.at(competitor)->GetComponent<DressUpManager>();
}

class PodiumEntry : public ::testing::TestWithParam<PodiumWay> {
protected:
    testsupport::TempDir dir;
};

// Both parameters share every check after the phase change, so a set-up step done on one route
// alone fails for the other.
TEST_P(PodiumEntry, EntranceAndTimerLeadToTheSameSetUp) {
    PodiumSession session(dir.Path()); // a fresh install: the tutorial
    session.StartPlay();
    GameplayHandler& round = session.Round();
    if (GetParam() == PodiumWay::Entrance) {
        round.currentEnvironment->GetComponentInChildren<EnterPodiumTrigger>()->StartInteract();
        // Stops ten frames short of the full fill time, which shows that starting the interaction
        // does not switch the phase at once.
        session.Step(EnterPodiumTrigger::fillSeconds * framesPerSecond - 10);
        EXPECT_EQ(round.Phase(), RoundPhase::Play) << "the entrance fills for 2.5 s first";
    } else {
        // Leaves a hundredth of a second on the clock, so the round ends through the timer's own
        // expiry without playing out its full length.
        round.timeManager->timeRemaining = 0.01f;
    }
    session.StepUntil([&round] { return round.Phase() == RoundPhase::Podium; }, 60);
    round.SetupPodium(); // the other way arriving late changes nothing

    EXPECT_TRUE(round.podium_Original->activeSelf());
    EXPECT_FALSE(round.currentEnvironment->activeSelf());
    EXPECT_FALSE(round.itemHolderContainerInstantiated->activeSelf());
    EXPECT_FALSE(round.timeManagerObject->activeSelf());
    // One opponent and the player. A second set of doubles from the repeated SetupPodium call
    // would show up here, and the assert protects the indexing in the loop.
    ASSERT_EQ(round.totalPlayersSpawnedForCompetition.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_FALSE(round.totalPlayersSpawned[k]->activeSelf()) << "arena character " << k;
        // The field is a pointer, so this compares identity: a copy with equal contents would
        // fail.
        EXPECT_EQ(DoubleOutfit(round, k).equippedItemsArray,
                  round.totalPlayersSpawned[k]->GetComponent<DressUpManager>()->equippedItemsArray)
            << "double " << k << " wears the very record of its arena character";
        // Holds for the player's double too, which also carries an AIManager that must stay off.
        EXPECT_FALSE(round.totalPlayersSpawnedForCompetition[k]->GetComponent<AIManager>()->enabled());
    }
    const auto& opponentName =
        *round.totalPlayersSpawnedForCompetition[0]->GetComponent<AIDisplayedUIManager>();
    EXPECT_EQ(opponentName.nameText->text, round.nameAndFlagArray[0].name);
    // The player's label differs from an opponent's: a fixed name and no flag, while the container
    // around both stays visible.
    const auto& playerName =
        *round.totalPlayersSpawnedForCompetition[1]->GetComponent<AIDisplayedUIManager>();
    EXPECT_EQ(playerName.nameText->text, "You");
    EXPECT_FALSE(playerName.flagImage->gameObject().activeSelf());
    EXPECT_TRUE(playerName.nameAndFlagContainer->activeSelf());
    EXPECT_TRUE(round.totalPlayersSpawnedForCompetition[0]->activeSelf()) << "the first opponent walks in";
    EXPECT_EQ(round.totalPlayersSpawnedForCompetition[0]->GetComponent<engine::nav::NavAgent>()->target,
              round.podiumPositionsForAI[0]);

    const auto progression = session.Progression();
    // Counted rather than searched for, because the second SetupPodium call must not log the event
    // again.
    EXPECT_EQ(std::count(progression.begin(), progression.end(), "Level_1 EnterPodium"), 1);
    EXPECT_EQ(session.Ads().interstitialsShown, 0) << "no interstitial at the tutorial's podium";
}

INSTANTIATE_TEST_SUITE_P(Tutorial, PodiumEntry,
                         ::testing::Values(PodiumWay::Entrance, PodiumWay::TimerExpiry),
                         [](const auto& info) {
                             return info.param == PodiumWay::Entrance ? "Entrance" : "Timer";
                         });

// Serves the tests that take no parameter. Each builds its own session, since the saved data they
// start from differs.
class PodiumRound : public ::testing::Test {
protected:
    testsupport::TempDir dir;
};

TEST_F(PodiumRound, TheTutorialsOneRatingIsItsAverageAndAFreshFirstRoundFollows) {
    PodiumSession session(dir.Path());
    session.StartPlay();
    GameplayHandler& tutorial = session.Round();
    // Goes straight to the podium, as the way out of the arena is covered by PodiumEntry.
    tutorial.SetupPodium();
    // One star value, because the tutorial has a single opponent.
    session.RateOpponents({4});
    session.StepUntil([&] { return tutorial.polaroidDarkBG->activeSelf(); }, 300);

    const auto ratings = ReceivedRatings(tutorial);
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(tutorial.averageRatingText->text, std::to_string(ratings[0]));
    // The four stars given become the opponent's score and earn it 100 popularity, the same 25 per
    // star as the road test's 75 for three.
    EXPECT_EQ(DoubleOutfit(tutorial, 0).earnedRatingScore, 4);
    EXPECT_EQ(DoubleOutfit(tutorial, 0).earnedPopularity, 100);

    // Counting begins at the frame where the polaroid appeared, so the returned frame count is the
    // wait itself.
    const int untilReload = session.StepUntil([&] { return tutorial.Phase() == RoundPhase::Finished; }, 600);
    EXPECT_NEAR(untilReload, 4 * framesPerSecond, 2) << "the reload starts 4 s after the polaroid";
    // The new round may sit where the old one was: a weak handle tells them apart, an address does not.
    const engine::Handle<GameplayHandler> old(&tutorial);
    // Once the handle reads empty the tutorial round is destroyed and the tutorial reference
    // dangles, so everything below goes through session.Round() or GameData.
    session.StepUntil([&] { return !old && GameplayHandler::instance; }, 600);
    session.Step();

    const GameData& data = GameData::Instance();
    EXPECT_FALSE(data.isTutorial);
    EXPECT_FALSE(session.Round().IsTutorialRound());
    EXPECT_EQ(data.levelCompleted, 0) << "the tutorial counts for nothing";
    // The opponent earned 4 points and 100 popularity above, so zeros here prove that the
    // tutorial's results were never saved.
    for (const PlayerDetail& detail : data.playerDetails) {
        EXPECT_EQ(detail.stepsCovered, 0);
        EXPECT_EQ(detail.popularityEarned, 0);
    }
    // Compares the full list in order. A "Level_1 Complete" entry would fail it, so the tutorial
    // must reload without completing a level.
    EXPECT_EQ(session.Progression(),
              (std::vector<std::string>{"Tutorial Start", "Level_1 EnterPodium", "Level_1 Start"}));
}

TEST_F(PodiumRound, TheOpponentBeingRatedFacesTheCameraWithItsNameHidden) {
    PodiumSession session(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    session.StartPlay();
    GameplayHandler& round = session.Round();
    round.SetupPodium();
    session.StepUntil([&] { return round.ratingToOpponentFG->activeSelf(); }, 1200);
    session.Step(2 * framesPerSecond); // it walks the last bit and turns
    const engine::GameObject& rated = *round.totalPlayersSpawnedForCompetition.at(0);
    // The direction is only meaningful once the walk has ended, so an agent still on its way stops
    // the test here.
    ASSERT_EQ(rated.GetComponent<engine::nav::NavAgent>()->Status(), engine::nav::AgentStatus::ReachedTarget);
    const glm::vec3 towardsCamera = round.podiumCameraPosition->position() - rated.transform.position();
    const glm::vec3 facing = rated.transform.rotation() * glm::vec3(0, 0, 1);
    // Height is dropped from both vectors, so a camera above or below the double does not matter.
    // A cosine above 0.99 allows about 8 degrees of error.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)),
                       glm::normalize(glm::vec2(towardsCamera.x, towardsCamera.z))),
              0.99f);
    EXPECT_FALSE(rated.GetComponent<AIDisplayedUIManager>()->nameAndFlagContainer->activeSelf());
}

// One outfit for the player and what it must lead to. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct OutfitCase {
    const char* name;
    bool matching; // every piece of the required theme, else of another theme
    bool vip;      // the pieces come from VIP stations
    // The player's score straight after SetupPodium, before the opponents' average replaces it.
    std::int32_t outfitScore;
    // A set, because each opponent's rating is drawn at random from the outfit's range.
    std::set<std::int32_t> allowed;
};

class RatingsByOutfit : public ::testing::TestWithParam<OutfitCase> {
protected:
    testsupport::TempDir dir;
};

// Follows the player's score through its two meanings: first the number of matching pieces, then
// the rounded average of the four ratings received.
TEST_P(RatingsByOutfit, TheOpponentsRateByMatchingPieces) {
    PodiumSession session(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    session.StartPlay();
    GameplayHandler& round = session.Round();
    // Picks Police unless that is the required theme, and Street in that case, so the two can
    // never coincide.
    const DressThemeType other = round.requiredDressThemeType == DressThemeType::Police
                                     ? DressThemeType::Street
                                     : DressThemeType::Police;
    session.DressPlayer(GetParam().matching ? round.requiredDressThemeType : other, GetParam().vip);
    round.SetupPodium();
    EXPECT_EQ(session.Ads().interstitialsShown, 1) << "the podium's interstitial, outside the tutorial";
    EXPECT_EQ(DoubleOutfit(round, 4).earnedRatingScore, GetParam().outfitScore);

    // The four star values all differ, so a score landing on the wrong opponent would be noticed.
    // The last opponent's 5 is checked at the end.
    session.RateOpponents({1, 2, 3, 5});
    const auto ratings = ReceivedRatings(round);
    ASSERT_EQ(ratings.size(), 4u);
    for (const std::int32_t rating : ratings) {
        EXPECT_TRUE(GetParam().allowed.contains(rating)) << rating;
    }
    // Rating entries must be in competitor order, each carrying the name of the opponent at the
    // same index.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(round.spawnedOpponentRatingImagesGO[k]
                      ->GetComponent<OpponentRatingImage>()
                      ->opponentNameText->text,
                  round.nameAndFlagArray[k].name);
    }
    // Ratings of 4, 5, 4, 5 average 4.5 and give 4, while 5, 4, 5, 5 average 4.75 and give 5.
    const std::int32_t average = GameplayHandler::RoundedAverage(ratings);
    EXPECT_EQ(round.averageRatingText->text, std::to_string(average));
    EXPECT_EQ(DoubleOutfit(round, 4).earnedRatingScore, average);
    EXPECT_EQ(DoubleOutfit(round, 4).totalRatingScore, average) << "no saved steps yet";
    EXPECT_EQ(DoubleOutfit(round, 3).totalRatingScore, 5);
}

// The last case dresses the player in the wrong theme from VIP stations and expects the same
// result as a full match.
INSTANTIATE_TEST_SUITE_P(NormalRound, RatingsByOutfit,
                         ::testing::Values(OutfitCase{"FiveMatchingPieces", true, false, 5, {4, 5}},
                                           OutfitCase{"NoMatchingPiece", false, false, 0, {1, 2}},
                                           OutfitCase{"FiveVipPiecesOfAnotherTheme", false, true, 5, {4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PodiumRound, OpponentsRankByTotalWithTiesInCompetitorOrder) {
    PodiumSession session(dir.Path(), [](GameData& data) {
        data.isTutorial = false;
        // Each pair is saved steps, then popularity. Adding the stars gives 2+3, 0+5, 0+4 and 1+4,
        // and the player's 20 puts it first whatever its average.
        data.playerDetails = {{2, 0}, {0, 0}, {0, 0}, {1, 0}, {20, 0}};
    });
    session.StartPlay();
    GameplayHandler& round = session.Round();
    round.SetupPodium();
    session.RateOpponents({3, 5, 4, 4}); // totals 5, 5, 4, 5; the player far ahead
    session.StepUntil([&] { return round.polaroidDarkBG->activeSelf(); }, 300);

    // Listed by competitor: 0, 1 and 3 tie on 5 and take ranks 2, 3 and 4 in index order, leaving
    // competitor 2 last with 4.
    const std::vector<std::string> ranks{"2", "3", "5", "4", "1"};
    for (size_t k = 0; k < ranks.size(); ++k) {
        EXPECT_EQ(round.totalPlayersSpawnedForCompetition[k]
                      ->GetComponent<AIDisplayedUIManager>()
                      ->positionTagText->text,
                  ranks[k])
            << "competitor " << k;
    }
    EXPECT_EQ(round.polaroidFramePositionText->text, "1st");
    EXPECT_EQ(round.polaroidFrameFollowersText->text,
              std::to_string(DoubleOutfit(round, 4).earnedPopularity));
}

} // namespace
