/*
 * Turns a finished round into a flat record and that record into JSON. Of() reads some values back
 * from the texts on screen (ratings, average, rank) and others from the saved GameData, so it
 * needs the round's objects still alive and its results already saved. Whatever it can't find
 * keeps the default from the struct. The offers are not set here; the caller adds them before
 * ToJson().
 */
#include "game/bot/RoundSummary.h"

#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/ranking/OpponentRatingImage.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

// from_chars reads digits from the first character on and stops at the first other one: "4/5"
// gives 4, while "#4" or an empty text leaves 0.
std::int32_t NumberIn(const engine::Handle<engine::ui::Text>& text) {
    std::int32_t value = 0;
    if (const engine::ui::Text* live = text.Get()) {
        std::from_chars(live->text.data(), live->text.data() + live->text.size(), value);
    }
    return value;
}

// The worn pieces that count at the podium: the required theme's and the VIP ones.
std::int32_t OutfitScore(const GameplayHandler& round) {
    const DressUpManager* player = round.playerDressUpManagerScript.Get();
    std::int32_t score = 0;
    if (player && player->equippedItemsArray) {
        for (const EquippedItems& entry : *player->equippedItemsArray) {
            // One point per piece, so a VIP piece of the required theme counts once, not twice.
            if (entry.isVIP ||
                entry.indexOfDressThemeType == static_cast<std::int32_t>(round.requiredDressThemeType)) {
                ++score;
            }
        }
    }
    return score;
}

} // namespace

RoundSummary RoundSummary::Of(const GameplayHandler& round) {
    const GameData& data = GameData::Instance();
    RoundSummary summary;
    summary.tutorial = round.IsTutorialRound();
    summary.round = summary.tutorial ? 0 : data.levelCompleted;
    // An arena that matches none of the environments leaves the index at -1.
    for (size_t index = 0; index < round.environments.size(); ++index) {
        if (round.environments[index] == round.currentEnvironment) {
            summary.arena = static_cast<std::int32_t>(index);
        }
    }
    summary.theme = ToString(round.requiredDressThemeType);
    summary.outfitScore = OutfitScore(round);
    for (const auto& entry : round.spawnedOpponentRatingImagesGO) {
        // Images without the component are skipped, so the list can be shorter than the number of
        // spawned images.
        if (const auto* rating = entry ? entry->GetComponent<OpponentRatingImage>() : nullptr) {
            summary.ratings.push_back(NumberIn(rating->ratingText));
        }
    }
    summary.average = NumberIn(round.averageRatingText);
    // Cast to size_t, a negative index would become a huge one, so the two range checks below turn
    // it away as well.
    const auto player = static_cast<size_t>(round.playerIndexInArray);
    if (player < round.totalPlayersSpawnedForCompetition.size()) {
        const engine::GameObject* podiumDouble = round.totalPlayersSpawnedForCompetition[player].Get();
        if (const auto* display =
                podiumDouble ? podiumDouble->GetComponent<AIDisplayedUIManager>() : nullptr) {
            summary.rank = NumberIn(display->positionTagText);
        }
    }
    if (player < data.playerDetails.size()) {
        summary.steps = data.playerDetails[player].stepsCovered;
        summary.followers = data.playerDetails[player].popularityEarned;
    }
    // A negative index stands for no winner and leaves the optional empty, which ToJson writes as
    // null.
    if (round.winnerIndex >= 0) {
        summary.winner = round.winnerIndex;
    }
    return summary;
}

std::string RoundSummary::ToJson() const {
    // ordered_json keeps the keys in the order they are inserted, where plain json would sort
    // them; the order of these lines is the order of the output.
    nlohmann::ordered_json object;
    object["round"] = round;
    object["tutorial"] = tutorial;
    object["arena"] = arena;
    object["theme"] = theme;
    object["outfitScore"] = outfitScore;
    object["ratings"] = ratings;
    object["average"] = average;
    object["rank"] = rank;
    object["steps"] = steps;
    object["followers"] = followers;
    // Both arms are wrapped because the conditional operator needs one common type for a number
    // and null.
    object["winner"] = winner ? nlohmann::ordered_json(*winner) : nlohmann::ordered_json(nullptr);
    object["offers"] = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : offers) {
        object["offers"][kind] = {{"shown", count.shown}, {"taken", count.taken}};
    }
    return object.dump();
}
