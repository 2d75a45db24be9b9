// GameplayHandler's podium: the end of a round's play. The arena gives way to the podium set,
// every character of the round is re-created there as a double wearing the same outfit, and
// the doubles walk onto the rating spot one after the other, the opponents first.

#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/RectTransform.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/AIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/GameplayHandler.h"
#include "game/round/InstructionsManager.h"
#include "game/round/ThirdPersonCamera.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AnalyticsManager.h"

#include <string>

using engine::SetShown;

namespace {

constexpr float podiumWalkSpeed = 8.0f;
constexpr const char* playerPodiumName = "You";
const glm::vec2 playerNamePosition{1.15f, 0.0f};
const glm::vec3 podiumCameraOffset{0.0f, 0.5f, -7.0f};
const glm::vec3 podiumCameraLookAt{0.0f, -0.8f, 0.5f};

void PlayClip(ClipType clip) {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySFXOneShot(clip);
    }
}

} // namespace

void GameplayHandler::SetupPodium() {
    ChangePhase(RoundPhase::Podium); // only from play; the timer and the entrance may both ask
}

// Runs the whole change from arena to podium, and the order matters: the opponents' last outfit
// changes come before the doubles copy the outfits, and the doubles must exist before
// PodiumProgress sends the first one walking.
void GameplayHandler::EnterPodium() {
    // The level reported is the one being played, one above the completed count: with 4 levels
    // completed it is Level_5.
    const std::string level = "Level_" + std::to_string(GameData::Instance().levelCompleted + 1);
    engine::Log::Info("podium: the podium starts (" + std::string(isTutorialRound ? "tutorial, " : "") +
                      level + ")");
    SetJoystickEnabled(false);

    if (VIP_ItemsPopup* popup = VIP_ItemsPopup::instance.Get()) {
        // False stops the timer by setting CanShow to true, so no VIP offer interrupts the podium.
        popup->StartOrStop(false);
    }
    // The sets are swapped before ScanNavigation, so that the scan runs with the podium present
    // and the arena gone.
    SetShown(podium_Original, true);
    SetShown(currentEnvironment, false);
    ScanNavigation();
    // Reported as a level in the tutorial too.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Progression", level, "EnterPodium"});
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->Haptic_SoftImpact();
    }
    HideArenaForPodium();
    // Only the first entry matching the required theme counts. The images are paired with the
    // themes by index, and a theme without an image simply shows none.
    for (size_t index = 0; index < dressThemeTypes.size(); ++index) {
        if (dressThemeTypes[index] == requiredDressThemeType) {
            if (index < podiumThemeImagesGO.size()) {
                SetShown(podiumThemeImagesGO[index], true);
            }
            break;
        }
    }
    if (canOpponentsDressUp) {
        DressOpponentsAtTheLastMoment();
    }
    CreatePodiumDoubles();
    if (ThirdPersonCamera* camera = thirdPersonCameraScript.Get()) {
        camera->target = podiumCameraTarget;
        camera->offsetVector = podiumCameraOffset;
        camera->offsetTargetPosition = podiumCameraLookAt;
    }
    PodiumProgress();
    if (!isTutorialRound) {
        if (AdsManager* ads = AdsManager::Instance.Get()) {
            ads->ShowInterstitial("GamePlay_EnterPodium");
        }
    }
}

// The stations, the in-round HUD, the timer and the required-theme frame go.
void GameplayHandler::HideArenaForPodium() {
    SetShown(itemHolderContainerInstantiated, false);
    if (UIManager* hud = UIManager::instance.Get()) {
        SetShown(hud->playerUI, false);
        SetShown(hud->ratingPanel, true);
    }
    SetShown(timeManagerObject, false);
    SetShown(viewRequiredThemeBG, false);
}

// Each slot of each opponent switches to the required theme with probability one half,
// keeping its VIP mark. The player is the last character and is left alone.
void GameplayHandler::DressOpponentsAtTheLastMoment() {
    // Writing k + 1 < size rather than k < size - 1 matters for an empty list, where the unsigned
    // subtraction would wrap to a huge number. With four characters k runs over 0, 1 and 2.
    for (size_t k = 0; k + 1 < totalPlayersSpawned.size(); ++k) {
        engine::GameObject* opponent = totalPlayersSpawned[k].Get();
        auto* dressUp = opponent ? opponent->GetComponent<DressUpManager>() : nullptr;
        if (!dressUp) {
            continue;
        }
        // A copy: ChangeDress writes the record while it is walked.
        const std::vector<EquippedItems> record = dressUp->EquippedItemsArray();
        for (const EquippedItems& entry : record) {
            // The draw is made anew for each slot, so one opponent may change every piece and
            // another none.
            if (GetEngine().Rng().Range(0, 2) == 0) {
                dressUp->ChangeDress(requiredDressThemeType, entry.equippedDressType, entry.isVIP);
            }
        }
    }
}

// Creates one double per character in the same order, so a competitor's index means the same in
// both lists. A character that no longer exists still gets a double, undressed by this code,
// because skipping it would shift every later index.
void GameplayHandler::CreatePodiumDoubles() {
    // Without a spawn point the doubles appear at the world origin, unrotated.
    const engine::Transform* spawn = podiumSpawnPosition.Get();
    const glm::vec3 position = spawn ? spawn->position() : glm::vec3(0.0f);
    const glm::quat rotation = spawn ? spawn->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    for (size_t k = 0; k < totalPlayersSpawned.size(); ++k) {
        engine::GameObject* character = totalPlayersSpawned[k].Get();
        if (character) {
            character->SetActive(false);
        }
        engine::GameObject& podiumDouble = GetEngine().Instantiate(opponentPrefab, position, rotation);
        // The doubles share one spawn point, so each stays hidden until PodiumProgress calls it
        // up.
        podiumDouble.SetActive(false);
        totalPlayersSpawnedForCompetition.emplace_back(&podiumDouble);

        auto* outfit = podiumDouble.GetComponent<DressUpManager>();
        auto* original = character ? character->GetComponent<DressUpManager>() : nullptr;
        // The record has to be assigned first, since the double is dressed from it, and the hair
        // colour is painted once the outfit is on.
        if (outfit && original) {
            outfit->equippedItemsArray = original->equippedItemsArray; // the very record
            outfit->WearDressAccoringToEquipped();
            if (static_cast<std::int32_t>(k) == playerIndexInArray) {
                outfit->PaintPlayerHairColor();
            }
            outfit->CompareDress();
        }
        // The double is moved through its NavAgent by the podium code, so the AI that plays a
        // round is switched off.
        if (auto* ai = podiumDouble.GetComponent<AIManager>()) {
            ai->SetEnabled(false);
        }
        NameDouble(podiumDouble, static_cast<std::int32_t>(k));
    }
}

// Labels a double for its walk. The player's double loses the flag and reads "You"; an opponent
// takes the name and flag stored under its index. An opponent beyond the end of nameAndFlagArray
// keeps what the prefab shows.
void GameplayHandler::NameDouble(engine::GameObject& podiumDouble, std::int32_t competitor) {
    auto* display = podiumDouble.GetComponent<AIDisplayedUIManager>();
    if (!display) {
        return;
    }
    engine::ui::Text* name = display->nameText.Get();
    if (competitor == playerIndexInArray) {
        if (engine::ui::Image* flag = display->flagImage.Get()) {
            flag->gameObject().SetActive(false);
        }
        if (name) {
            // With the flag hidden, the name moves to a position of its own.
            if (auto* rect = name->gameObject().GetComponent<engine::ui::RectTransform>()) {
                rect->anchoredPosition = playerNamePosition;
            }
            name->text = playerPodiumName;
        }
    } else if (competitor < static_cast<std::int32_t>(nameAndFlagArray.size())) {
        const NameAndFlag& entry = nameAndFlagArray[static_cast<size_t>(competitor)];
        if (engine::ui::Image* flag = display->flagImage.Get()) {
            flag->sprite = entry.flagSprite;
        }
        if (name) {
            name->text = entry.name;
        }
    }
    // The label stays up during the walk; OnRatingSpotReached hides it on arrival.
    SetShown(display->nameAndFlagContainer, true);
}

// Sends the double whose turn it is to the rating spot. It runs first from EnterPodium and then
// after each rated opponent, when RatingProcess has already advanced podiumPlayerIndex. Setting
// podiumPositionIndex back to 0 is what lets OnRatingSpotReached accept the next arrival. If there
// is no double at that index, nobody walks and the exchange goes no further.
void GameplayHandler::PodiumProgress() {
    podiumPositionIndex = 0;
    engine::GameObject* podiumDouble = DoubleAt(podiumPlayerIndex);
    if (!podiumDouble) {
        return;
    }
    podiumDouble->SetActive(true);
    if (auto* agent = podiumDouble->GetComponent<engine::nav::NavAgent>()) {
        // The target is set before movement is allowed, so the agent does not set off towards an
        // old one.
        if (!podiumPositionsForAI.empty()) {
            agent->target = podiumPositionsForAI[0];
        }
        agent->maxSpeed = podiumWalkSpeed;
        agent->canMove = true;
        agent->SetEnabled(true);
    }
    PlayClip(podiumPlayerIndex < playerIndexInArray ? ClipType::AudienceClap
                                                    : ClipType::AudienceClapAndCheer);
}

// Opens the rating step for the double that has arrived. For an opponent it shows the star buttons
// and waits for RatingButtonOnClick; for the player it moves the camera and starts the opponents'
// ratings, which need no tap.
void GameplayHandler::OnRatingSpotReached(engine::GameObject& arrived) {
    // Only the double whose turn it is counts; a rated double walking off does not return here.
    if (phase != RoundPhase::Podium || DoubleAt(podiumPlayerIndex) != &arrived || podiumPositionIndex != 0) {
        return;
    }
    if (podiumPlayerIndex < playerIndexInArray) {
        // The hand hint belongs to the first opponent only; RatingButtonOnClick hides it once
        // stars are given.
        if (podiumPlayerIndex == 0) {
            if (!isTutorialRound) {
                SetShown(handTouchAnimationGO, true);
            }
            if (InstructionsManager* instructions = InstructionsManager::instance.Get()) {
                instructions->GameplayInstructions(2, false);
            }
        }
        SetShown(ratingToOpponentFG, true);
        SetShown(requiredThemeBG, true);
    } else {
        // The visible panel doubles as the mark that the ratings have begun. A second arrival
        // would otherwise start a second routine advancing the same ratingIndex.
        if (engine::IsShown(ratingFromOpponentsFG)) {
            return; // the ratings of the player are already coming
        }
        if (ThirdPersonCamera* camera = thirdPersonCameraScript.Get()) {
            camera->PodiumCameraTransition();
        }
        GetRatingFromOpponenets();
    }
    if (auto* display = arrived.GetComponent<AIDisplayedUIManager>()) {
        SetShown(display->nameAndFlagContainer, false);
    }
}

// Returns null both for an index outside the list and for an empty handle, so callers may pass
// podiumPlayerIndex without checking its range first.
engine::GameObject* GameplayHandler::DoubleAt(std::int32_t competitor) const {
    if (competitor < 0 || competitor >= static_cast<std::int32_t>(totalPlayersSpawnedForCompetition.size())) {
        return nullptr;
    }
    return totalPlayersSpawnedForCompetition[static_cast<size_t>(competitor)].Get();
}

DressUpManager* GameplayHandler::DressUpOf(std::int32_t competitor) const {
    engine::GameObject* podiumDouble = DoubleAt(competitor);
    return podiumDouble ? podiumDouble->GetComponent<DressUpManager>() : nullptr;
}
