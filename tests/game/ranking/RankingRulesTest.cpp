// The podium's arithmetic on bare components: the rounded average, the rank suffix, the
// stable ranking of equal totals, the rating ranges and the outfit score.

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/dressup/DressUpManager.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Checks the scoring rules by calling them directly, with no scene loaded. The average and the
// suffix are static functions and need no engine. The ranking, rating and outfit tests run on
// BareComponents, which provides an engine and an otherwise empty round whose fields each test
// fills in before the call. GameData is shared by the whole process, so the fixture unloads it
// around each test.
struct AverageCase {
    std::vector<std::int32_t> ratings;
    std::int32_t average;
};

class RoundedAverage : public ::testing::TestWithParam<AverageCase> {};

// A mean exactly between two integers goes to the even one: 3, 3, 4, 4 gives 3.5 and becomes 4,
// while 2, 2, 3, 3 gives 2.5 and becomes 2. Plain rounding up would fail the second.
TEST_P(RoundedAverage, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(GameplayHandler::RoundedAverage(GetParam().ratings), GetParam().average);
}

// Includes means that are not halves, such as 14/3 going up to 5 and 4/3 going down to 1, and an
// empty list, which must give 0 instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Ratings, RoundedAverage,
                         ::testing::Values(AverageCase{{3, 3, 4, 4}, 4}, AverageCase{{2, 2, 3, 3}, 2},
                                           AverageCase{{3}, 3}, AverageCase{{1, 2}, 2},
                                           AverageCase{{2, 3}, 2}, AverageCase{{4, 5, 5}, 5},
                                           AverageCase{{1, 1, 2}, 1}, AverageCase{{4, 5, 4, 5}, 4},
                                           AverageCase{{5, 4, 5, 5}, 5}, AverageCase{{}, 0}));

TEST(PositionSuffix, FirstSecondThirdThenTh) {
    EXPECT_EQ(GameplayHandler::GetPositionSuffix(1), "st");
    EXPECT_EQ(GameplayHandler::GetPositionSuffix(2), "nd");
    EXPECT_EQ(GameplayHandler::GetPositionSuffix(3), "rd");
    EXPECT_EQ(GameplayHandler::GetPositionSuffix(4), "th");
    EXPECT_EQ(GameplayHandler::GetPositionSuffix(5), "th");
    // Zero is no real rank but must still fall through to the general ending.
    EXPECT_EQ(GameplayHandler::GetPositionSuffix(0), "th");
}

class BareComponents : public ::testing::Test {
protected:
    // Runs after the members below are constructed and before the test body, so data left by an
    // earlier test cannot leak in.
    void SetUp() override { GameData::Unload(); }
    void TearDown() override { GameData::Unload(); }

    testsupport::TempDir dir;
    // Declared after the directory and before the round: members are destroyed in reverse, so the
    // engine goes while its directory still exists.
    engine::Engine engine{{dir.Path(), 7}};
    // The engine owns the object, so this reference is valid only as long as the engine lives.
    GameplayHandler& round = engine.CreateGameObject("Round").AddComponent<GameplayHandler>();
};

TEST_F(BareComponents, EqualTotalsRankInCompetitorOrder) {
    const std::vector<std::int32_t> totals{3, 7, 5, 7, 7}; // the player (4) ties with 1 and 3
    // Kept in competitor order, because the rows holding the same pointers are about to be
    // reordered.
    std::vector<engine::ui::Text*> tags;
    // Has to agree with the five rows added below, as no scene spawns competitors here.
    round.spawnPositionsLength = 5;
    for (std::int32_t k = 0; k < 5; ++k) {
        auto& tag = engine.CreateGameObject("Tag").AddComponent<engine::ui::Text>();
        tags.push_back(&tag);
        round.aiRoadRankRatingTemplates.push_back({k, {}, &tag, totals[static_cast<size_t>(k)]});
    }

    // Reorders the rows in place and writes each rank into the tag its row points to.
    round.UpdateAIRatingPositions();

    std::vector<std::int32_t> order;
    for (const AIRoadRankRatingTemplate& row : round.aiRoadRankRatingTemplates) {
        order.push_back(row.originalIndex);
    }
    // The three sevens come first as 1, 3, 4, then the 5 of competitor 2 and the 3 of competitor
    // 0.
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 3, 4, 2, 0}));
    const std::vector<std::string> ranks{"5", "1", "4", "2", "3"};
    for (size_t k = 0; k < tags.size(); ++k) {
        EXPECT_EQ(tags[k]->text, ranks[k]) << "competitor " << k;
    }
    // Two equal totals compare as 0, so the comparison does not break ties itself and their order
    // rests on the sort being stable. A higher total gives -1 and sorts first.
    EXPECT_EQ(GameplayHandler::ComparePlayerScores(round.aiRoadRankRatingTemplates[0],
                                                   round.aiRoadRankRatingTemplates[1]),
              0);
    EXPECT_EQ(GameplayHandler::ComparePlayerScores(round.aiRoadRankRatingTemplates[0],
                                                   round.aiRoadRankRatingTemplates[4]),
              -1);
}

struct RatingRangeCase {
    int matchingPieces;
    std::set<std::int32_t> possible;
};

// Adds the parameter through WithParamInterface, because BareComponents is already a test fixture
// and TestWithParam would bring in a second Test base.
class RatingRanges : public BareComponents, public ::testing::WithParamInterface<RatingRangeCase> {};

TEST_P(RatingRanges, EveryRatingComesFromTheOutfitsRange) {
    auto& player = engine.CreateGameObject("Player").AddComponent<DressUpManager>();
    std::set<std::int32_t> seen;
    // Enough draws that a value of a two- or three-wide range is very unlikely to stay unseen.
    for (int draw = 0; draw < 300; ++draw) {
        // Read before the call, which moves the current rating into the previous one and then
        // stores the new draw.
        const std::int32_t previous = player.curentGottenRating;
        const std::int32_t rating = player.RandomizeRating(GetParam().matchingPieces);
        EXPECT_EQ(player.previousGottenRating, previous);
        EXPECT_EQ(player.curentGottenRating, rating);
        seen.insert(rating);
    }
    // Set equality works both ways: no draw outside the range, and no value of the range that
    // never comes up.
    EXPECT_EQ(seen, GetParam().possible);
}

// Counts outside 0 to 5 give 0, which no real outfit can receive.
INSTANTIATE_TEST_SUITE_P(Outfits, RatingRanges,
                         ::testing::Values(RatingRangeCase{0, {1, 2}}, RatingRangeCase{1, {1, 2, 3}},
                                           RatingRangeCase{2, {2, 3}}, RatingRangeCase{3, {2, 3, 4}},
                                           RatingRangeCase{4, {3, 4, 5}}, RatingRangeCase{5, {4, 5}},
                                           RatingRangeCase{6, {0}}, RatingRangeCase{-1, {0}}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name. There is room for one
                             // negative case only, as a second would repeat the name.
                             return info.param.matchingPieces < 0
                                        ? std::string("Negative")
                                        : "Matching" + std::to_string(info.param.matchingPieces);
                         });

TEST_F(BareComponents, VipPiecesCountAsMatching) {
    round.requiredDressThemeType = DressThemeType::Police;
    auto& player = engine.CreateGameObject("Player").AddComponent<DressUpManager>();
    *player.equippedItemsArray = {
        {DressType::Head, static_cast<std::int32_t>(DressThemeType::Police), false},
        {DressType::Clothes, static_cast<std::int32_t>(DressThemeType::VIP_3), true},
        {DressType::Bottoms, static_cast<std::int32_t>(DressThemeType::Street),
         true}, // VIP mark, other theme
        {DressType::Feet, static_cast<std::int32_t>(DressThemeType::Street), false},
        {DressType::Accessories, -1, false},
    };
    // Head matches by theme, Clothes and Bottoms by their VIP mark; Feet has another theme and no
    // mark, and the accessory slot holds -1. The count is returned and also stored as the score.
    EXPECT_EQ(player.CompareDress(), 3);
    EXPECT_EQ(player.earnedRatingScore, 3);
}

} // namespace
