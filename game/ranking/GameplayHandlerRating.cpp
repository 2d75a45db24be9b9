// GameplayHandler's rating exchange on the podium: the player gives each opponent one to five
// stars; when the player's double arrives, every opponent rates the player by the outfit
// score, the rounded average becomes the player's score, totals and ranks follow, and the
// polaroid shows the result. Then the tutorial ends, or the road rank takes over.

#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/ranking/OpponentRatingImage.h"
#include "game/round/GameplayHandler.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingHandler.h"
#include "game/shell/SaturatingAdd.h"

#include <array>
#include <charconv>
#include <string>

using engine::IsShown;
using engine::SetShown;

namespace {

constexpr int starCount = 5;
// Followers follow directly from the stars: 4 stars bring 100.
constexpr std::int32_t followersPerStar = 25;
constexpr float reactionSeconds = 2.0f;
constexpr float walkOffSeconds = 0.85f;
constexpr float beforeRatingSeconds = 0.5f;
constexpr float ratingEntrySeconds = 0.4f;
constexpr float afterRatingsSeconds = 1.0f;
constexpr float flightSeconds = 1.0f;
constexpr float averageSeconds = 1.0f;
constexpr float polaroidSeconds = 2.0f;
constexpr float tutorialEndSeconds = 2.0f;
constexpr float fadeSeconds = 0.4f;
constexpr int sceneBarSeconds = 4;

// The reaction of an opponent to the stars it got, by button index.
constexpr std::array<const char*, starCount> reactionTriggers{"isYelling", "isAngry", "isClapping",
                                                              "isSillyDancing", "isSillyDancingPro"};

void PlayClip(ClipType clip) {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySFXOneShot(clip);
    }
}

void SoftTap() {
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->Haptic_SoftImpact();
    }
}

// The number a rating entry shows; 0 when its text is not a number.
std::int32_t ShownNumber(const engine::ui::Text* text) {
    // from_chars leaves value untouched when it finds no number, so this start value is also the
    // fallback.
    std::int32_t value = 0;
    if (text) {
        std::from_chars(text->text.data(), text->text.data() + text->text.size(), value);
    }
    return value;
}

// Moves a UI element under another parent, keeping where it shows on the canvas.
void Reparent(engine::GameObject& element, engine::GameObject& parent) {
    // The canvas position is read before the parent changes. SetParent with false keeps the local
    // values, which would place the element elsewhere under the new parent, so the anchored
    // position is worked out again from the remembered point.
    auto* rect = element.GetComponent<engine::ui::RectTransform>();
    const glm::vec2 shownAt = rect ? rect->PivotInCanvas() : glm::vec2(0.0f);
    element.transform.SetParent(&parent.transform, false);
    if (rect) {
        rect->anchoredPosition = rect->AnchoredPositionFor(shownAt);
    }
}

} // namespace

// Gives the current opponent index + 1 stars. Button 2, for example, lights stars 0 to 2, stores a
// score of 3 and 75 followers, and triggers "isClapping". The routine started at the end then
// plays out the reaction and calls the next double.
void GameplayHandler::RatingButtonOnClick(int index) {
    if (index < 0 || index >= starCount || podiumPlayerIndex >= playerIndexInArray ||
        !IsShown(ratingToOpponentFG) || IsShown(ratingButtonsRestrictor)) {
        return; // no opponent waits for stars, or the buttons are blocked during a reaction
    }
    PlayClip(ClipType::RatingGiven);
    SoftTap();
    // Stars above the chosen one are switched off too, so the row shows exactly this rating.
    for (int star = 0; star < static_cast<int>(stars.size()); ++star) {
        SetShown(stars[static_cast<size_t>(star)], star <= index);
    }
    engine::GameObject* rated = DoubleAt(podiumPlayerIndex);
    engine::Handle<AIDisplayedUIManager> display;
    // Without a double the handle stays empty, and the routine below still runs, so the exchange
    // moves on.
    if (rated) {
        display = rated->GetComponent<AIDisplayedUIManager>();
        if (display) {
            if (engine::ui::Text* comment = display->commentBoxText.Get();
                comment && index < static_cast<int>(commentsContent.size())) {
                comment->text = commentsContent[static_cast<size_t>(index)];
            }
            SetShown(display->commentBoxContainer, true);
        }
        if (auto* dressUp = rated->GetComponent<DressUpManager>()) {
            dressUp->earnedRatingScore = index + 1;
            dressUp->earnedPopularity = followersPerStar * (index + 1);
        }
        auto* agent = rated->GetComponent<engine::nav::NavAgent>();
        if (engine::Animator* animator = agent ? agent->animator.Get() : nullptr) {
            animator->SetTrigger(reactionTriggers[static_cast<size_t>(index)]);
        }
    }
    SetShown(handTouchAnimationGO, false);
    SetShown(requiredThemeBG, false);
    // The routine gets a handle rather than a pointer because it uses the display two seconds
    // later, when the object may be gone.
    StartCoroutine(DelayAfterRatingButton(display));
}

engine::Routine
GameplayHandler::DelayAfterRatingButton(engine::Handle<AIDisplayedUIManager> aiDisplayedUIManager) {
    // While this is shown, RatingButtonOnClick refuses further taps, so an opponent is not rated
    // twice during its reaction.
    SetShown(ratingButtonsRestrictor, true);
    co_await engine::WaitForSeconds(reactionSeconds);
    SetShown(ratingButtonsRestrictor, false);
    SetShown(ratingToOpponentFG, false);
    ResetRatingUI();
    if (AIDisplayedUIManager* display = aiDisplayedUIManager.Get()) {
        SetShown(display->commentBoxContainer, false);
    }
    // RatingProcess sends the rated double off and advances the turn, and PodiumProgress then
    // starts whoever is next. The pause between them gives the first a head start; from tap to
    // next walk it takes 2 + 0.85 = 2.85 s.
    RatingProcess();
    co_await engine::WaitForSeconds(walkOffSeconds);
    PodiumProgress();
}

// Ends the current opponent's turn. Position index 1 makes OnRatingSpotReached ignore arrivals
// until PodiumProgress sets it back to 0.
void GameplayHandler::RatingProcess() {
    podiumPositionIndex = 1;
    engine::GameObject* rated = DoubleAt(podiumPlayerIndex);
    auto* agent = rated ? rated->GetComponent<engine::nav::NavAgent>() : nullptr;
    if (agent && podiumPositionsForAI.size() > 1) {
        agent->target = podiumPositionsForAI[1];
    }
    // Comes last because the lookup above still needs the index of the opponent just rated.
    ++podiumPlayerIndex;
}

void GameplayHandler::ResetRatingUI() {
    for (const auto& star : stars) {
        SetShown(star, false);
    }
}

// Showing the opponents' panel also makes OnRatingSpotReached ignore any further arrival of the
// player.
void GameplayHandler::GetRatingFromOpponenets() {
    SetShown(ratingToOpponentFG, false);
    SetShown(ratingFromOpponentsFG, true);
    StartCoroutine(DelayAfterRatingFromOpponents());
}

// Plays the opponents' ratings and the result as one timed sequence, then leaves the podium phase.
// With three opponents, counting from ratingIndex 0, the entries take 3 x 0.9 = 2.7 s and the
// steps after them 5 s, so the branch below is reached after about 7.7 s.
engine::Routine GameplayHandler::DelayAfterRatingFromOpponents() {
    // Every opponent in turn rates the player: 0.5 s, the entry with the rater's name, 0.4 s,
    // the number.
    while (ratingIndex < playerIndexInArray) {
        // ratingIndex does not change in this loop itself: ShowOpponentRating advances it, while
        // AddOpponentRating uses it to pick the rater's name.
        co_await engine::WaitForSeconds(beforeRatingSeconds);
        AddOpponentRating();
        co_await engine::WaitForSeconds(ratingEntrySeconds);
        ShowOpponentRating();
    }
    co_await engine::WaitForSeconds(afterRatingsSeconds);

    FlyRatingsToAverage();
    co_await engine::WaitForSeconds(flightSeconds);
    ShowAverageAndTotals();
    co_await engine::WaitForSeconds(averageSeconds);
    ShowPolaroid();
    co_await engine::WaitForSeconds(polaroidSeconds);

    // The tutorial ends here and never reaches the road rank.
    if (isTutorialRound) {
        co_await engine::WaitForSeconds(tutorialEndSeconds);
        ChangePhase(RoundPhase::Finished);
        co_return;
    }
    if (UIManager* hud = UIManager::instance.Get()) {
        // The fade panel goes up first and gets 0.4 s, so the doubles disappear behind it.
        SetShown(hud->fadePanel, true);
    }
    co_await engine::WaitForSeconds(fadeSeconds);
    for (const auto& podiumDouble : totalPlayersSpawnedForCompetition) {
        SetShown(podiumDouble, false);
    }
    ChangePhase(RoundPhase::RoadRank);
}

// Adds the entry of the opponent at ratingIndex, with its name but not yet its number.
// ShowOpponentRating fills the number in after the pause, taking the last entry of the list.
void GameplayHandler::AddOpponentRating() {
    engine::GameObject* panel = ratingFromOpponentsFG.Get();
    engine::GameObject& entry =
        GetEngine().Instantiate(opponentRatingImagePrefab, panel ? &panel->transform : nullptr);
    spawnedOpponentRatingImagesGO.emplace_back(&entry);
    auto* rating = entry.GetComponent<OpponentRatingImage>();
    // An empty handle is stored when the entry has no rating component, so both lists stay in step
    // with the spawned entries.
    ratingNumberBGGO.push_back(rating ? rating->ratingNumberBG : engine::Handle<engine::GameObject>());
    ratingNumberCircleBGGO.push_back(rating ? rating->ratingNumberCircleBG
                                            : engine::Handle<engine::GameObject>());
    if (engine::ui::Text* name = rating ? rating->opponentNameText.Get() : nullptr;
        name && ratingIndex < static_cast<std::int32_t>(nameAndFlagArray.size())) {
        name->text = nameAndFlagArray[static_cast<size_t>(ratingIndex)].name;
    }
    entry.SetActive(true);
}

void GameplayHandler::ShowOpponentRating() {
    engine::GameObject* entry =
        spawnedOpponentRatingImagesGO.empty() ? nullptr : spawnedOpponentRatingImagesGO.back().Get();
    auto* rating = entry ? entry->GetComponent<OpponentRatingImage>() : nullptr;
    if (rating) {
        SetShown(rating->ratingNumberBG, true);
    }
    // The score rated here is the outfit score held by the player's double. ShowAverageAndTotals
    // later overwrites that field with the average, so all ratings must be drawn before it runs.
    DressUpManager* player = DressUpOf(playerIndexInArray);
    const std::int32_t value = player ? player->RandomizeRating(player->earnedRatingScore) : 0;
    if (engine::ui::Text* number = rating ? rating->ratingText.Get() : nullptr) {
        // The number is kept nowhere but in this text; ShowAverageAndTotals reads it back from
        // here.
        number->text = std::to_string(value);
    }
    // Advances even when the entry or the player is missing, because the loop in
    // DelayAfterRatingFromOpponents ends only through this count.
    ++ratingIndex;
    PlayClip(ClipType::RatingGiven);
}

// Each number moves onto its circle, and the circles fly to the average display.
void GameplayHandler::FlyRatingsToAverage() {
    UIManager* hud = UIManager::instance.Get();
    engine::GameObject* landing = hud ? hud->ratingPanel.Get() : nullptr;
    for (const auto& object : spawnedOpponentRatingImagesGO) {
        auto* rating = object ? object->GetComponent<OpponentRatingImage>() : nullptr;
        engine::GameObject* circle = rating ? rating->ratingNumberCircleBG.Get() : nullptr;
        if (!circle) {
            continue;
        }
        SetShown(rating->ratingNumberBG, false);
        if (engine::ui::Text* number = rating->ratingText.Get()) {
            // The number becomes a child of the circle so that it flies along with it, and is
            // stretched to fill its new parent.
            number->gameObject().transform.SetParent(&circle->transform, false);
            if (auto* rect = number->gameObject().GetComponent<engine::ui::RectTransform>()) {
                rect->Stretch();
            }
        }
        // The circle changes parent without a visible jump, so its flight starts where the rating
        // was shown.
        if (landing) {
            Reparent(*circle, *landing);
        }
        circle->SetActive(true);
        if (auto* flight = circle->GetComponent<engine::TweenAnimation>()) {
            if (engine::GameObject* average = averageRatingGameObject.Get()) {
                // The target must be in place before Rebuild, which sets the flight up anew.
                // Without an average display the tween keeps the end value it already had.
                flight->endValueTransform = &average->transform;
                flight->useTargetAsV3 = true;
            }
            flight->Rebuild();
        }
    }
}

// Turns the shown ratings into the player's score, then works out the new totals of all
// competitors. It has to run before ShowPolaroid, whose ranking table is filled from these totals.
void GameplayHandler::ShowAverageAndTotals() {
    std::vector<std::int32_t> ratings;
    for (const auto& object : spawnedOpponentRatingImagesGO) {
        auto* rating = object ? object->GetComponent<OpponentRatingImage>() : nullptr;
        if (rating) {
            SetShown(rating->ratingNumberCircleBG, false);
            // An entry whose text is not a number counts as a rating of 0 and so lowers the
            // average.
            ratings.push_back(ShownNumber(rating->ratingText.Get()));
        }
    }
    SetShown(averageRatingGameObject, true);
    const std::int32_t average = RoundedAverage(ratings);
    if (engine::ui::Text* text = averageRatingText.Get()) {
        text->text = std::to_string(average);
    }
    if (DressUpManager* player = DressUpOf(playerIndexInArray)) {
        // From here on this field holds the stars received, no longer the outfit score, so the
        // player's total below grows by the average.
        player->earnedRatingScore = average;
        player->earnedPopularity = followersPerStar * average;
    }
    // Saved progress is only read here and the sums go to the doubles, so the saved values stay as
    // they were before the round. With 12 steps saved and 4 stars earned, the double gets previous
    // 12 and total 16; with 300 followers saved, it gets 400.
    const std::vector<PlayerDetail>& details = GameData::Instance().playerDetails;
    for (std::int32_t k = 0; k < spawnPositionsLength && k < static_cast<std::int32_t>(details.size()); ++k) {
        DressUpManager* competitor = DressUpOf(k);
        if (!competitor) {
            continue;
        }
        const PlayerDetail& saved = details[static_cast<size_t>(k)];
        competitor->previousRatingScore = saved.stepsCovered;
        competitor->totalRatingScore = SaturatingAdd(saved.stepsCovered, competitor->earnedRatingScore);
        competitor->previousPopularity = saved.popularityEarned;
        competitor->totalPopularity = SaturatingAdd(saved.popularityEarned, competitor->earnedPopularity);
    }
}

// Swaps the rating display for the polaroid. The three ranking calls depend on each other: the
// rows are filled, then sorted and tagged, and only then can the polaroid read the player's rank
// from its tag.
void GameplayHandler::ShowPolaroid() {
    SetShown(ratingFromOpponentsFG, false);
    SetShown(averageRatingGameObject, false);
    if (UIManager* hud = UIManager::instance.Get()) {
        SetShown(hud->consistantPanel, false);
    }
    SetShown(polaroidDarkBG, true);
    SetShown(playerPictureCamera, true);
    AssignAndSetupRatingValues();
    UpdateAIRatingPositions();
    UpdatePodiumFrameData();
    PlayClip(ClipType::CameraCapture);
}

// The tutorial counts for nothing: progress restarts and the first normal round loads.
void GameplayHandler::EndTutorial() {
    GameData& data = GameData::Instance();
    // Each record is reset in place, so the number of competitors in the list stays the same.
    for (PlayerDetail& detail : data.playerDetails) {
        detail = PlayerDetail{};
    }
    data.isTutorial = false;
    // Saved only after both the reset and the cleared flag, and before the scene changes, so the
    // next round does not start from tutorial progress.
    GameData::Save();
    engine::Log::Info("podium: the tutorial is over; the first round follows");
    if (LoadingHandler* loading = LoadingHandler::instance.Get()) {
        loading->ChangeScene(GameplaySceneBuilder::sceneName, sceneBarSeconds);
    }
}

// Averages in whole numbers and rounds to the nearest, with an exact half going to the even
// neighbour. Ratings 3 and 4 average 3.5 and give 4; 4 and 5 average 4.5 and also give 4.
std::int32_t GameplayHandler::RoundedAverage(const std::vector<std::int32_t>& ratings) {
    // Without this, an empty list would divide by zero below.
    if (ratings.empty()) {
        return 0;
    }
    std::int32_t sum = 0;
    for (const std::int32_t rating : ratings) {
        sum += rating;
    }
    const auto count = static_cast<std::int32_t>(ratings.size());
    const std::int32_t quotient = sum / count; // ratings are never negative
    // Comparing twice the remainder with the count tests for a half without fractions. For 3, 3
    // and 5 the sum is 11, the quotient 3 and the remainder 2; since 4 is more than 3, the result
    // is 4.
    const std::int32_t twiceRemainder = 2 * (sum % count);
    if (twiceRemainder > count || (twiceRemainder == count && quotient % 2 == 1)) {
        return quotient + 1;
    }
    return quotient;
}
