// GameplayHandler's road rank: every competitor's double walks its own road from the step it
// had reached before this round to the step of its new total. Whoever runs past the end of
// its road first (lowest competitor index) wins, and every road restarts. Without a winner the
// player is offered three more steps for a rewarded video; then the round is saved, once, and
// the next round loads.

#include "device/PerformanceSettings.h"
#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/ranking/RoadRankBrick.h"
#include "game/ranking/RotateTransformSmoothly.h"
#include "game/round/GameplayHandler.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/round/ThirdPersonCamera.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingHandler.h"
#include "game/shell/SaturatingAdd.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AnalyticsManager.h"

#include <algorithm>
#include <string>

using engine::SetShown;

namespace {

constexpr float roadWalkSpeed = 4.0f;
constexpr float roadFarClipPlane = 1000.0f;
constexpr float walkingSeconds = 3.0f;
constexpr float offerSeconds = 4.0f;
constexpr float afterOfferSeconds = 1.0f;
constexpr float finalizeSeconds = 1.0f;
constexpr float finalizeAfterRewardSeconds = 4.0f;
// Added to the player's earned and total score alike: earned 2 and total 7 become 5 and 10, which
// moves the walker's destination three steps on.
constexpr std::int32_t moreSteps = 3;
constexpr int sceneBarSeconds = 4;
const glm::vec2 roadNamePosition{1.2f, 0.0f};
const glm::vec3 roadCameraLookAt{0.0f, 8.0f, 0.0f};
const glm::vec3 roadCameraOffset{0.0f, 15.0f, -22.0f};

// Gives null both for a step handle whose transform is gone and for a step without a brick
// component, so callers must test the result.
RoadRankBrick* BrickOf(const engine::Handle<engine::Transform>& step) {
    engine::Transform* live = step.Get();
    return live ? live->gameObject().GetComponent<RoadRankBrick>() : nullptr;
}

void ShowMoreStepsButton(bool shown) {
    if (UIManager* hud = UIManager::instance.Get()) {
        SetShown(hud->moreStepsButton, shown);
    }
}

} // namespace

// Paces the road phase while the doubles walk. With a winner it waits 3 + 1 seconds and starts the
// finalisation, which waits 1 more; without one the offer adds 4, so Finished comes after about 5
// or 9 seconds. An accepted reward takes another path: OnMoreStepsRewarded starts the finalisation
// itself.
engine::Routine GameplayHandler::RoadRankProgress() {
    co_await engine::WaitForSeconds(walkingSeconds);
    if (isSomeoneWon) {
        ShowMoreStepsButton(false);
        co_await engine::WaitForSeconds(afterOfferSeconds);
    } else {
        ShowMoreStepsButton(true);
        co_await engine::WaitForSeconds(offerSeconds);
        ShowMoreStepsButton(false);
        co_await engine::WaitForSeconds(afterOfferSeconds);
    }
    finalizeRoadRankDelayCoroutine = StartCoroutine(FinalizeRoadRank());
}

// Swaps the podium scene for the road, places the doubles and then sends them walking. Placing a
// double resets its agent's target, so it has to come before RoadRankStepsProgress chooses the
// destinations.
void GameplayHandler::SetUpRoadRank() {
    engine::GameObject* cameraObject = playerCamera.Get();
    // Only a profile with fog gets its fog turned off and its far plane moved out to 1000; with
    // another profile the camera keeps the far plane it had.
    if (PerformanceSettings::CurrentProfile().EnableFog) {
        GetEngine().Module<engine::RenderSettings>().fog = false;
        if (auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr) {
            camera->farClipPlane = roadFarClipPlane;
        }
    }
    SetShown(itemHolderContainerInstantiated, false);
    SetShown(podium_Original, false);
    SetShown(currentEnvironment, false);
    SetShown(roadRankEnvironment, true);
    // Scanned after the podium and the arena are hidden and the road is shown, because the walk
    // needs paths over the scene as it now stands.
    ScanNavigation();
    UIManager* hud = UIManager::instance.Get();
    if (hud) {
        SetShown(hud->roadRankPanel, true);
    }
    if (ThirdPersonCamera* camera = thirdPersonCameraScript.Get()) {
        engine::GameObject* player = DoubleAt(playerIndexInArray);
        camera->target = player ? &player->transform : nullptr;
        camera->offsetTargetPosition = roadCameraLookAt;
        camera->offsetVector = roadCameraOffset;
    }
    if (const engine::Transform* pose = roadRankCameraPosition.Get(); pose && cameraObject) {
        cameraObject->transform.SetPositionAndRotation(pose->position(), pose->rotation());
    }
    if (hud) {
        SetShown(hud->ratingPanel, false);
    }
    // The polaroid and its backdrop belong with the rating panel: the road must be seen.
    SetShown(polaroidFrame, false);
    SetShown(polaroidDarkBG, false);
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(roadRanks.size()); ++k) {
        PlaceOnRoad(k);
    }
    RoadRankStepsProgress();
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowInterstitial("GamePlay_RoadProgress");
    }
}

// The double stands on the step it had reached before this round; the steps behind it are
// already covered and silent.
void GameplayHandler::PlaceOnRoad(std::int32_t competitor) {
    // A road without a spawned double or without a saved detail is left empty.
    engine::GameObject* podiumDouble = DoubleAt(competitor);
    const std::vector<PlayerDetail>& details = GameData::Instance().playerDetails;
    if (!podiumDouble || competitor >= static_cast<std::int32_t>(details.size())) {
        return;
    }
    const RoadRank& road = roadRanks[static_cast<size_t>(competitor)];
    if (auto* display = podiumDouble->GetComponent<AIDisplayedUIManager>()) {
        SetShown(display->nameAndFlagContainer, true);
        if (engine::ui::Text* name = display->nameText.Get()) {
            if (auto* rect = name->gameObject().GetComponent<engine::ui::RectTransform>()) {
                rect->anchoredPosition = roadNamePosition;
            }
        }
        SetShown(display->positionTagBG, true);
    }
    // Saved steps never pass the road's end; a shorter road in newer content is clamped.
    const auto covered = static_cast<size_t>(std::clamp(details[static_cast<size_t>(competitor)].stepsCovered,
                                                        0, static_cast<int>(road.steps.size())));
    // Steps are counted from one and stored from zero: 3 covered steps put the double on steps[2],
    // and 0 puts it on the start marker.
    const engine::Transform* standOn = covered > 0 ? road.steps[covered - 1].Get() : road.startPosition.Get();
    if (standOn) {
        podiumDouble->transform.SetPositionAndRotation(standOn->position(), standOn->rotation());
    }
    podiumDouble->SetActive(true);
    if (auto* agent = podiumDouble->GetComponent<engine::nav::NavAgent>()) {
        agent->maxSpeed = roadWalkSpeed;
        // Its own transform as target keeps the double standing where it was placed until
        // RoadRankStepsProgress gives it a destination.
        agent->target = &podiumDouble->transform;
    }
    for (size_t step = 0; step < covered; ++step) {
        if (RoadRankBrick* brick = BrickOf(road.steps[step])) {
            brick->SilenceTrigger();
            brick->ChangeColor();
        }
    }
}

// Turns total scores into destinations. On a road of 10 steps a total of 4 leads to steps[3], 10
// leads to steps[9] without winning, and 11 wins, walking to steps[9] as well. It runs at set-up
// and again after a more-steps reward, when the raised total can still produce a winner.
void GameplayHandler::RoadRankStepsProgress() {
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(roadRanks.size()); ++k) {
        const RoadRank& road = roadRanks[static_cast<size_t>(k)];
        DressUpManager* competitor = DressUpOf(k);
        if (!competitor || road.steps.empty()) {
            continue;
        }
        const std::int32_t total = competitor->totalRatingScore;
        const auto stepCount = static_cast<std::int32_t>(road.steps.size());
        engine::Handle<engine::Transform> destination;
        if (total < 1) {
            destination = road.startPosition; // scores are at least 1; kept safe all the same
        } else if (total - 1 < stepCount) {
            destination = road.steps[static_cast<size_t>(total - 1)];
        } else {
            destination = road.steps.back();
            // Competitors are visited by rising index and the first past the end takes the flag.
            // Later ones beyond the end still walk to the last step, but neither replace the
            // winner nor start a second celebration.
            if (!isSomeoneWon) {
                isSomeoneWon = true;
                winnerIndex = k;
                engine::Log::Info("road rank: competitor " + std::to_string(k) + " wins with " +
                                  std::to_string(total) + " steps");
                ShowMoreStepsButton(false);
                StartCoroutine(competitor->OnWinningCompetetion());
            }
        }
        if (auto* agent = competitor->gameObject().GetComponent<engine::nav::NavAgent>()) {
            agent->target = destination;
        }
        if (engine::Transform* brickTransform = destination.Get()) {
            if (auto* brick = brickTransform->gameObject().GetComponent<RoadRankBrick>()) {
                brick->canRotateAround = true;
            }
        }
    }
}

void GameplayHandler::OnClick_MoreStepsButton() {
    // With no ads manager, no rewarded video at hand or no network the press has no effect, and
    // the offer stays up until its time runs out.
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads || !ads->HasRewarded() || !AdConstants::InternetAvailable()) {
        return;
    }
    // The video can outlast the scene, so the callback is tied to this handler's life. No steps
    // are granted before it comes.
    ads->ShowRewarded(engine::WhileAlive(*this, &GameplayHandler::OnMoreStepsRewarded), "GamePlay_MoreSteps");
}

void GameplayHandler::OnMoreStepsRewarded() {
    if (!RewardFits(RoundPhase::RoadRank, "more-steps")) {
        return;
    }
    // Lets the steps be granted once, and not after the finalisation has begun, since a second one
    // would then be started.
    if (isMoreStepsButtonPressed || finalizeRoadRankDelayCoroutine.IsRunning()) {
        engine::Log::Info("road rank: a more-steps reward after the finalisation started is ignored");
        return;
    }
    // Stopped before the finalisation starts below, so the two timers do not both run on. The
    // button is then hidden here, as the offer's own hiding may no longer be reached.
    StopCoroutine(roadRankProcessDelayCoroutine);
    ShowMoreStepsButton(false);
    // Set before FinalizeRoadRank starts, because that routine picks its waiting time by this
    // flag.
    isMoreStepsButtonPressed = true;
    if (DressUpManager* player = DressUpOf(playerIndexInArray)) {
        // Both scores must grow together: the total picks the destination on the road, while the
        // earned score is what SaveLevelAndOtherData adds to the saved steps. Raising one alone
        // would let the walk and the save disagree.
        player->earnedRatingScore = SaturatingAdd(player->earnedRatingScore, moreSteps);
        player->totalRatingScore = SaturatingAdd(player->totalRatingScore, moreSteps);
    }
    AssignAndSetupRatingValues();
    UpdateAIRatingPositions();
    RoadRankStepsProgress();
    finalizeRoadRankDelayCoroutine = StartCoroutine(FinalizeRoadRank());
}

engine::Routine GameplayHandler::FinalizeRoadRank() {
    // Waits 4 seconds after a reward instead of 1, which leaves the walkers time for the added
    // steps before the phase changes.
    co_await engine::WaitForSeconds(isMoreStepsButtonPressed ? finalizeAfterRewardSeconds : finalizeSeconds);
    ChangePhase(RoundPhase::Finished);
}

// The round's end: the tutorial's, or the results saved once and the next round loading.
void GameplayHandler::FinishRound() {
    // A tutorial round returns here, before the report, the save and the scene change below.
    if (isTutorialRound) {
        EndTutorial();
        return;
    }
    // Reported before the save raises levelCompleted: with 4 levels completed the event says
    // Level_5, and the save then stores 5. After the save it would say Level_6.
    AnalyticsManager::ReportCustomEvent(
        AnalyticsType::GameData,
        {"Progression", "Level_" + std::to_string(GameData::Instance().levelCompleted + 1), "Complete"});
    SaveLevelAndOtherData();
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->fromGameplay = true;
    }
    if (LoadingHandler* loading = LoadingHandler::instance.Get()) {
        loading->ChangeScene(GameplaySceneBuilder::sceneName, sceneBarSeconds);
    }
}

// Reached once per round: entering Finished, which the transition table allows only once.
void GameplayHandler::SaveLevelAndOtherData() {
    GameData& data = GameData::Instance();
    data.levelCompleted = SaturatingAdd(data.levelCompleted, 1);
    // After a win the celebration has already restarted every road, and no steps are added.
    for (size_t k = 0; k < data.playerDetails.size(); ++k) {
        const DressUpManager* competitor = DressUpOf(static_cast<std::int32_t>(k));
        if (!competitor) {
            continue;
        }
        if (!isSomeoneWon) {
            // Earned, not total, is added: 7 covered steps and 3 earned ones are saved as 10, and
            // PlaceOnRoad starts from there next time.
            data.playerDetails[k].stepsCovered =
                SaturatingAdd(data.playerDetails[k].stepsCovered, competitor->earnedRatingScore);
        }
        // Popularity is added after a win too, unlike the steps.
        data.playerDetails[k].popularityEarned =
            SaturatingAdd(data.playerDetails[k].popularityEarned, competitor->earnedPopularity);
    }
    GameData::Save();
    engine::Log::Info("road rank: level " + std::to_string(data.levelCompleted) + " saved");
}

void GameplayHandler::RotateAIForRoadRank() {
    for (const auto& podiumDouble : totalPlayersSpawnedForCompetition) {
        // Empty slots and doubles without the turning component are skipped.
        auto* turner = podiumDouble ? podiumDouble->GetComponent<RotateTransformSmoothly>() : nullptr;
        if (turner) {
            turner->RotateToTargetRotaion();
        }
    }
}
