// GameplayHandler's ranking table: the competitors sorted by their total steps after this
// round, their rank tags, and the polaroid's rank and followers lines.

#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/round/GameplayHandler.h"

#include <algorithm>
#include <charconv>
#include <string>

// Refills the table so that row k again describes competitor k, undoing the order of an earlier
// sort. The rows must already exist, as none are added here, and the doubles' totals must have
// been set by ShowAverageAndTotals.
void GameplayHandler::AssignAndSetupRatingValues() {
    for (std::int32_t k = 0;
         k < spawnPositionsLength && k < static_cast<std::int32_t>(aiRoadRankRatingTemplates.size()); ++k) {
        AIRoadRankRatingTemplate& row = aiRoadRankRatingTemplates[static_cast<size_t>(k)];
        engine::GameObject* podiumDouble = DoubleAt(k);
        row.originalIndex = k;
        row.spawnedPlayer = podiumDouble;
        // A competitor without a double or outfit component leaves the row's previous score in
        // place.
        if (const DressUpManager* dressUp = DressUpOf(k)) {
            row.totalRatingScore = dressUp->totalRatingScore;
        }
        if (const auto* display =
                podiumDouble ? podiumDouble->GetComponent<AIDisplayedUIManager>() : nullptr) {
            row.rankText = display->positionTagText;
        }
    }
}

void GameplayHandler::UpdateAIRatingPositions() {
    // Stable: equal totals keep competitor order, so opponents rank before the player.
    std::stable_sort(aiRoadRankRatingTemplates.begin(), aiRoadRankRatingTemplates.end(),
                     [](const AIRoadRankRatingTemplate& a, const AIRoadRankRatingTemplate& b) {
                         return ComparePlayerScores(a, b) < 0;
                     });
    for (std::int32_t rank = 0;
         rank < spawnPositionsLength && rank < static_cast<std::int32_t>(aiRoadRankRatingTemplates.size());
         ++rank) {
        // The tag handle travels with its row through the sort, so each rank reaches the right
        // double. Totals 30, 45 and 45 for competitors 0, 1 and 2 give the tags 3, 1 and 2.
        if (engine::ui::Text* text = aiRoadRankRatingTemplates[static_cast<size_t>(rank)].rankText.Get()) {
            text->text = std::to_string(rank + 1);
        }
    }
}

// Negative puts a before b, so the higher total comes first. Comparing instead of subtracting
// avoids overflow for totals near the limits of the type.
int GameplayHandler::ComparePlayerScores(const AIRoadRankRatingTemplate& a,
                                         const AIRoadRankRatingTemplate& b) {
    if (a.totalRatingScore > b.totalRatingScore) {
        return -1;
    }
    return a.totalRatingScore < b.totalRatingScore ? 1 : 0;
}

// Takes the player's rank back from the text of its tag, so it must run after
// UpdateAIRatingPositions has written the tags. A missing tag or one that is not a number leaves
// the rank at 0.
void GameplayHandler::UpdatePodiumFrameData() {
    engine::GameObject* player = DoubleAt(playerIndexInArray);
    const auto* display = player ? player->GetComponent<AIDisplayedUIManager>() : nullptr;
    int rank = 0;
    if (const engine::ui::Text* tag = display ? display->positionTagText.Get() : nullptr) {
        std::from_chars(tag->text.data(), tag->text.data() + tag->text.size(), rank);
    }
    if (engine::ui::Text* line = polaroidFramePositionText.Get()) {
        line->text = std::to_string(rank) + GetPositionSuffix(rank);
    }
    if (engine::ui::Text* line = polaroidFrameFollowersText.Get()) {
        const DressUpManager* dressUp = DressUpOf(playerIndexInArray);
        line->text = std::to_string(dressUp ? dressUp->earnedPopularity : 0);
    }
}

std::string GameplayHandler::GetPositionSuffix(int position) {
    switch (position) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}
