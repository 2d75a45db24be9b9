// The road rank on the real "Gameplay" scene, with the roads cut to 10 steps: each double
// walks from its saved step to its new total, the first past the end wins and every road
// restarts, the more-steps reward, and a round saved and finalised once.

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/navigation/NavAgent.h"
#include "game/ranking/PodiumSession.h"
#include "game/ranking/RoadRankBrick.h"
#include "game/round/UIManager.h"
#include "support/ScopedLogSwitch.h"
#include "support/TempDir.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using podiumtest::framesPerSecond;
using podiumtest::PodiumSession;

// Plays rounds up to the road and checks where the doubles walk, who wins and what is saved.
// PlayToTheRoad does the common part: it writes the saved steps, shortens the roads, hands out the
// stars and steps until the road phase. A competitor's target is its saved steps plus this round's
// score, and a total above the road's length wins. Afterwards the more-steps offer appears or a
// winner celebrates, and a delayed finalisation saves the round. The small static helpers read
// doubles and bricks by competitor index and by step number counted from 1.
constexpr size_t roadSteps = 10;
// The player's index, after the four opponents 0 to 3.
constexpr size_t player = 4;

class RoadRankTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Built inside the tests because its starting data varies, and declared after the directory so
    // that it is destroyed first.
    std::unique_ptr<PodiumSession> session;

    // A normal round with these saved steps per competitor, played to the road with the
    // opponents given `stars`.
    GameplayHandler& PlayToTheRoad(const std::vector<std::int32_t>& savedSteps, const std::vector<int>& stars,
                                   const std::function<void(GameplayHandler&)>& beforeTheRoad = {}) {
        session = std::make_unique<PodiumSession>(dir.Path(), [&](GameData& data) {
            data.isTutorial = false;
            for (size_t k = 0; k < savedSteps.size(); ++k) {
                // A popularity of 10 rather than 0 shows whether the save adds to the old value or
                // overwrites it.
                data.playerDetails[k] = {savedSteps[k], 10};
            }
        });
        session->StartPlay();
        GameplayHandler& round = session->Round();
        for (RoadRank& road : round.roadRanks) {
            // Keeps the first ten bricks. This happens before the podium, so that everything
            // computed later sees the short road.
            road.steps.resize(roadSteps);
        }
        round.SetupPodium();
        session->RateOpponents(stars);
        // The last chance to change scores: the ratings are in, but the road has not yet placed
        // the doubles.
        if (beforeTheRoad) {
            beforeTheRoad(round);
        }
        // The returned round belongs to the session and must not be used after that is replaced.
        session->StepUntil([&round] { return round.Phase() == RoundPhase::RoadRank; }, 600);
        return round;
    }

    static engine::GameObject& Double(const GameplayHandler& round, size_t competitor) {
        return *round.totalPlayersSpawnedForCompetition.at(competitor);
    }
    static DressUpManager& Outfit(const GameplayHandler& round, size_t competitor) {
        return *Double(round, competitor).GetComponent<DressUpManager>();
    }
    // Steps count from 1, so step 1 is element 0. A step of 0 wraps to a huge index, which at()
    // rejects with an exception.
    static RoadRankBrick& Brick(const GameplayHandler& round, size_t competitor, size_t step) {
        return *round.roadRanks.at(competitor).steps.at(step - 1)->gameObject().GetComponent<RoadRankBrick>();
    }
    // Needs both signs of a crossed brick, the target colour and the disabled trigger, so a brick
    // that only changed colour does not count.
    static bool Covered(const RoadRankBrick& brick) {
        return brick.objectRenderer->material.color == brick.targetColor && !brick.boxCollider->enabled();
    }
    // Measured on the ground plane, since a double's origin and its brick may differ in height.
    // The step is not range checked here and must lie between 1 and the road's length.
    static float DistanceToStep(const GameplayHandler& round, size_t competitor, size_t step) {
        const glm::vec3 at = Double(round, competitor).transform.position();
        const glm::vec3 brick = round.roadRanks[competitor].steps[step - 1]->position();
        return glm::distance(glm::vec2(at.x, at.z), glm::vec2(brick.x, brick.z));
    }
    static bool MoreStepsOffered() { return UIManager::instance->moreStepsButton->activeSelf(); }

    // Only opens the rewarded video. The reward comes separately through InvokeReward, which lets
    // a test decide when it arrives. The count of 1 allows one click per session.
    void ClickMoreSteps() const {
        ASSERT_TRUE(UIManager::instance->moreStepsButton->GetComponent<engine::ui::Button>()->Click());
        ASSERT_EQ(session->Ads().rewardedShown, 1);
    }
    // Lets a test prove that the round was completed exactly once, not merely at least once.
    [[nodiscard]] long Completions() const {
        const auto steps = session->Progression();
        return std::count(steps.begin(), steps.end(), "Level_1 Complete");
    }
};

// The podium's rating entries and doubles and the road are built on the way: none misses a wire.
TEST_F(RoadRankTest, EverythingBuiltOnTheWayToTheRoadHasEveryWire) {
    std::vector<std::string> missed;
    // Installed before the session exists, so that messages from scene loading are caught as well
    // as those from the podium and the road.
    const engine::ScopedLogSink sink([&missed](engine::LogLevel, std::string_view line) {
        if (line.starts_with("wiring:")) {
            missed.emplace_back(line);
        }
    });
    const GameplayHandler& round = PlayToTheRoad({2, 0, 0, 0, 0}, {3, 1, 1, 1});
    // Guards against an empty success: with no doubles built, no wiring message could appear
    // either.
    EXPECT_FALSE(round.totalPlayersSpawnedForCompetition.empty());
    EXPECT_EQ(missed, std::vector<std::string>{});
}

// A brick whose object lacks its trigger and its renderer says so when it is created.
TEST(RoadRankBrickWiring, ABrickWithoutItsTriggerAndRendererNamesBoth) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    // Logging has to be on for this scope, or the sink might receive nothing to compare.
    const testsupport::ScopedLogSwitch logsOn{true};
    std::vector<std::string> errors;
    const engine::ScopedLogSink sink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    RoadRankBrick& brick = engine.CreateGameObject("Step_1").AddComponent<RoadRankBrick>();
    brick.SilenceTrigger(); // still safe to use
    // An exact list: both messages in this order, and no further error from the SilenceTrigger
    // call.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "wiring: RoadRankBrick.objectRenderer is empty (built by RoadRankBuilder)",
                          "wiring: RoadRankBrick.boxCollider is empty (built by RoadRankBuilder)",
                      }));
}

// Plays by hand instead of through PlayToTheRoad, because it has to watch the frames between the
// ratings and the road.
TEST_F(RoadRankTest, ThePolaroidLeavesWithTheRatingPanelSoTheRoadIsSeen) {
    session = std::make_unique<PodiumSession>(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    session->StartPlay();
    GameplayHandler& round = session->Round();
    round.SetupPodium();
    bool polaroidShown = false;
    session->RateOpponents({2, 2, 2, 2});
    session->StepUntil(
        [&] {
            // The polaroid is visible only for a while, so the condition records on each check
            // whether it has been seen.
            polaroidShown = polaroidShown || round.polaroidFrame->activeSelf();
            return round.Phase() == RoundPhase::RoadRank;
        },
        600);
    // Without this, the checks below would also pass for a polaroid that never appeared.
    EXPECT_TRUE(polaroidShown) << "the podium shows it";
    EXPECT_FALSE(round.polaroidFrame->activeSelf());
    EXPECT_FALSE(round.polaroidDarkBG->activeSelf());
    EXPECT_FALSE(UIManager::instance->ratingPanel->activeSelf());
}

// Competitor 0 goes from 6 to 6 + 3 = 9, one short of the end, so nobody wins and the round ends
// through the unanswered offer.
TEST_F(RoadRankTest, SixSavedStepsAndThreeStarsWalkToStepNineAndTurnRound) {
    GameplayHandler& round = PlayToTheRoad({6, 0, 0, 0, 0}, {3, 1, 1, 1});

    EXPECT_LT(DistanceToStep(round, 0, 6), 0.2f) << "a double starts on its saved step";
    const glm::vec3 start = round.roadRanks[1].startPosition->position();
    EXPECT_LT(glm::distance(Double(round, 1).transform.position(), start), 0.2f)
        << "no steps: the start point";
    for (size_t step = 1; step <= 6; ++step) {
        EXPECT_TRUE(Covered(Brick(round, 0, step))) << "step " << step << " is covered and silent";
    }
    // The walk has not begun yet: brick 7 is the first still to be crossed.
    EXPECT_FALSE(Covered(Brick(round, 0, 7)));
    // Brick 9 is this double's destination, so it is the one marked for turning round.
    EXPECT_TRUE(Brick(round, 0, 9).canRotateAround);

    float highestBounce = 0.0f;
    session->StepUntil(
        [&] {
            // The bounce is brief, so its peak is tracked over the frames rather than read after
            // the walk.
            highestBounce = std::max(highestBounce, Brick(round, 0, 7).transform().localScale().y);
            return MoreStepsOffered();
        },
        300);
    EXPECT_GT(highestBounce, Brick(round, 0, 7).initialScale.y * 1.5f) << "a crossed brick bounces";
    for (size_t step = 7; step <= 9; ++step) {
        EXPECT_TRUE(Covered(Brick(round, 0, step))) << "step " << step;
    }
    // Stopping at 9 must leave the next brick untouched.
    EXPECT_FALSE(Covered(Brick(round, 0, 10)));
    EXPECT_LT(DistanceToStep(round, 0, 9), 0.3f);
    const glm::vec3 facing = Double(round, 0).transform.forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-3f) << "the double turned round to face the camera";
    EXPECT_FALSE(round.isSomeoneWon);

    // The button is never clicked. The offer closes on its own, and only then does the one-second
    // wait begin.
    session->StepUntil([&] { return round.finalizeRoadRankDelayCoroutine.IsRunning(); }, 400);
    const int untilSaved = session->StepUntil([&] { return round.Phase() == RoundPhase::Finished; }, 400);
    EXPECT_NEAR(untilSaved, 1 * framesPerSecond, 2) << "without the reward the round ends 1 s later";
    const GameData& data = GameData::Instance();
    EXPECT_EQ(data.levelCompleted, 1);
    // The new total replaces the saved steps, while popularity grows by the 75 that three stars
    // earn. Competitor 1 is saved at 0 + 1.
    EXPECT_EQ(data.playerDetails[0].stepsCovered, 9);
    EXPECT_EQ(data.playerDetails[0].popularityEarned, 10 + 75);
    EXPECT_EQ(data.playerDetails[1].stepsCovered, 1);
    EXPECT_EQ(Completions(), 1);
}

// Two competitors pass the end, and the lower index wins even though the other has the higher
// total. Reaching step 10 exactly is not a win.
TEST_F(RoadRankTest, TheFirstPastTheEndWinsAndEveryRoadRestarts) {
    // Totals 10 (the last step, no win), 11 and 14 (both past the end), 1.
    GameplayHandler& round = PlayToTheRoad({5, 6, 9, 0, 0}, {5, 5, 5, 1});
    // The winner is already settled when the road phase begins, before the doubles have finished
    // walking.
    EXPECT_TRUE(round.isSomeoneWon);
    EXPECT_EQ(round.winnerIndex, 1);
    session->StepUntil([&] { return round.Phase() == RoundPhase::Finished; }, 900);

    // Totals of 11 and 14 lie beyond the last brick, so those walks must stop at step 10 like the
    // first one.
    for (const size_t competitor : {0u, 1u, 2u}) {
        EXPECT_LT(DistanceToStep(round, competitor, roadSteps), 0.3f) << "competitor " << competitor;
    }
    const DressUpManager& winner = Outfit(round, 1);
    EXPECT_TRUE(winner.trophyInHand->activeSelf());
    // The trophy takes the place of whatever the winner was carrying.
    for (const auto& prop : winner.allItemsInHand) {
        EXPECT_FALSE(prop->activeSelf());
    }
    EXPECT_EQ(Double(round, 1).GetComponent<engine::nav::NavAgent>()->animator->TriggerCount("isWon"), 1);
    EXPECT_FALSE(Outfit(round, 2).trophyInHand->activeSelf()) << "only the lower index celebrates";
    EXPECT_EQ(Double(round, 2).GetComponent<engine::nav::NavAgent>()->animator->TriggerCount("isWon"), 0);
    // The trophy standing on the road disappears once the winner holds its own.
    EXPECT_FALSE(round.roadRankTrophy->activeSelf());
    EXPECT_TRUE(round.winningParticle->activeSelf());

    const GameData& data = GameData::Instance();
    // A win clears the steps of all five, including those who did not win, but their popularity is
    // kept and increased.
    for (size_t k = 0; k < GameData::competitorCount; ++k) {
        EXPECT_EQ(data.playerDetails[k].stepsCovered, 0) << "competitor " << k;
        EXPECT_EQ(data.playerDetails[k].popularityEarned, 10 + Outfit(round, k).earnedPopularity);
    }
    EXPECT_EQ(data.levelCompleted, 1);
}

TEST_F(RoadRankTest, TheMoreStepsRewardOnTotalEightWinsAndTheSceneChangesFourSecondsLater) {
    GameplayHandler& round = PlayToTheRoad({0, 0, 0, 0, 0}, {1, 1, 1, 1}, [](GameplayHandler& podium) {
        // The player arrives with a total of 8: saved steps are 8 less this round's average.
        DressUpManager& outfit = Outfit(podium, player);
        // The saved record and the outfit's copy are changed together so they agree. With an
        // average of 2, both become 6 and the total is 8.
        GameData::Instance().playerDetails[player].stepsCovered = 8 - outfit.earnedRatingScore;
        outfit.previousRatingScore = 8 - outfit.earnedRatingScore;
        outfit.totalRatingScore = 8;
    });
    const std::int32_t average = Outfit(round, player).earnedRatingScore;
    session->StepUntil([] { return MoreStepsOffered(); }, 300);
    EXPECT_FALSE(round.isSomeoneWon);

    ClickMoreSteps();
    // Stands for the video finishing. The reward adds three steps to the score and the total, and
    // 8 + 3 = 11 passes the end, so the winner is set at once.
    AdsManager::Instance->InvokeReward();
    EXPECT_EQ(Outfit(round, player).totalRatingScore, 11);
    EXPECT_EQ(Outfit(round, player).earnedRatingScore, average + 3);
    EXPECT_TRUE(round.isSomeoneWon);
    EXPECT_EQ(round.winnerIndex, static_cast<std::int32_t>(player));

    bool offeredAgain = false;
    const int untilSaved = session->StepUntil(
        [&] {
            // Recorded over the whole wait, because an offer that reappeared only briefly would be
            // missed by a check at the end.
            offeredAgain = offeredAgain || MoreStepsOffered();
            return round.Phase() == RoundPhase::Finished;
        },
        600);
    EXPECT_NEAR(untilSaved, 4 * framesPerSecond, 2) << "the reward's finalisation waits 4 s";
    EXPECT_FALSE(offeredAgain);
    EXPECT_LT(DistanceToStep(round, player, roadSteps), 0.3f);
    // A win resets the steps, so 0 is saved instead of 11.
    EXPECT_EQ(GameData::Instance().playerDetails[player].stepsCovered, 0) << "the player won";
    EXPECT_EQ(Completions(), 1);
}

// Covers both late moments: while the finalisation is waiting, and after it has saved.
TEST_F(RoadRankTest, ARewardAfterTheFinalisationStartedIsIgnoredAndTheRoundIsSavedOnce) {
    GameplayHandler& round = PlayToTheRoad({0, 0, 0, 0, 0}, {2, 2, 2, 2});
    const std::int32_t average = Outfit(round, player).earnedRatingScore;
    session->StepUntil([] { return MoreStepsOffered(); }, 300);
    ClickMoreSteps(); // the video plays on while the offer closes
    session->StepUntil([&] { return round.finalizeRoadRankDelayCoroutine.IsRunning(); }, 400);

    AdsManager::Instance->InvokeReward();
    EXPECT_EQ(Outfit(round, player).earnedRatingScore, average) << "too late to count";
    const int untilSaved = session->StepUntil([&] { return round.Phase() == RoundPhase::Finished; }, 600);
    // Had the reward restarted the finalisation, the wait would be its 4 s instead of 1 s.
    EXPECT_NEAR(untilSaved, 1 * framesPerSecond, 2) << "the running finalisation keeps its own wait";

    round.OnMoreStepsRewarded(); // after the save: dropped too
    // Five seconds outlast the reward's 4 s wait, so a second save started by the late call would
    // have happened by now.
    session->Step(5 * framesPerSecond);
    const GameData& data = GameData::Instance();
    // Only the average is saved, without the three extra steps.
    EXPECT_EQ(data.playerDetails[player].stepsCovered, average);
    EXPECT_EQ(data.levelCompleted, 1);
    EXPECT_EQ(Completions(), 1);
}

} // namespace
