/*
 * Keeps one bonus offer going through a cycle of waiting, offering, filling and paying. LateUpdate
 * counts play time and opens an offer through UpdateSpawnDress, which stations also call through
 * the handle Start leaves on the round. A filled bar leads to a rewarded video, and PutOn then
 * records the piece, closes the offer and clears isSpawned so that counting resumes. The selected
 * theme and slot are shared by the icon, the position and the final dressing, so they must be set
 * before those steps run.
 */
#include "game/dressup/RandomSpawnedDress.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "engine/render/MeshRenderer.h"
#include "game/dressup/BonusDress.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/RandomSpawnedDressPosition.h"
#include "game/round/GameplayContent.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameManager.h"
#include "monetization/ads/AdsManager.h"

namespace {

DressUpManager* Player() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    return round ? round->playerDressUpManagerScript.Get() : nullptr;
}

// A missing round counts as not in play, so the timer stands still.
bool InPlay() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    return round && round->Phase() == RoundPhase::Play;
}

// The slot's icon takes the look of the offered theme's piece.
void ShowAsPiece(const DressTypeIcon& icon, DressThemeType theme) {
    engine::GameObject* object = icon.iconMeshGO.Get();
    if (auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr) {
        renderer->pieceTheme = ToString(theme);
        renderer->pieceSlot = DressTypeName(icon.dressType);
    }
}

} // namespace

void RandomSpawnedDress::Start() {
    if (bonusdress::IsTutorial()) {
        gameObject().SetActive(false);
    }
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        // Registered even when the tutorial has just hidden the object; stations skip the call in
        // that case.
        round->randomSpawnedDressScript = this;
    }
    RandomizePosition();
}

void RandomSpawnedDress::LateUpdate() {
    // The timer stands still while a timed offer waits to be taken. An offer opened by a station
    // payment does not set isSpawned, so counting goes on and the slot is chosen again when the
    // delay passes.
    if (isSpawned || !InPlay()) {
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer > spawnDelay) {
        timer = 0.0f;
        isSpawned = true;
        RandomizePosition();
        UpdateSpawnDress();
    }
}

// [SECTION] the offer

void RandomSpawnedDress::UpdateSpawnDress() {
    // Closed first, so that having nothing left to offer leaves the canvas and icons hidden.
    CanInteract(false);
    const GameplayHandler* round = GameplayHandler::instance.Get();
    DressUpManager* player = Player();
    const EquippedItems* missing = player ? bonusdress::FirstMissing(*player) : nullptr;
    if (!missing) {
        return;
    }
    // A non-null missing implies a player, and Player() finds one only through the round, so round
    // cannot be null here.
    selectedDressThemeType = round->requiredDressThemeType;
    selectedDressType = missing->equippedDressType;
    CanInteract(true);
    UpdateDressMesh();
    RandomizePosition();
}

// Does not stop a fill in progress; that is left to CancelInteract.
void RandomSpawnedDress::CanInteract(bool status) {
    canInteract = status;
    engine::SetShown(canvasGO, status);
    engine::SetShown(itemsContainerGO, status);
}

void RandomSpawnedDress::UpdateDressMesh() {
    // selectedMeshGO is the only record of which icon is showing, so it is hidden before the
    // handle is replaced.
    engine::SetShown(selectedMeshGO, false);
    for (const DressTypeIcon& icon : dressTypeIcons) {
        if (icon.dressType == selectedDressType) {
            ShowAsPiece(icon, selectedDressThemeType);
            engine::SetShown(icon.iconMeshGO, true);
            selectedMeshGO = icon.iconMeshGO;
            return;
        }
    }
}

// Nothing is random here: the first spawn point marked with the selected slot is used. With no
// match the object stays where it is.
void RandomSpawnedDress::RandomizePosition() {
    for (const auto& handle : spawnPositions) {
        engine::Transform* point = handle.Get();
        const auto* marker = point ? point->gameObject().GetComponent<RandomSpawnedDressPosition>() : nullptr;
        if (marker && marker->dressType == selectedDressType) {
            transform().SetPosition(point->position());
            return;
        }
    }
}

// [SECTION] the fill bar and the pick

void RandomSpawnedDress::Interact(DressUpManager& /*dressUpManager*/) {
    if (canInteract) {
        // The character is not passed on, because PutOn dresses the round's player.
        StartCoroutine(FillRoutine());
    }
}

void RandomSpawnedDress::CancelInteract(DressUpManager& /*dressUpManager*/) {
    StopAllCoroutines();
    SetFill(0.0f);
    // A full bar clears canInteract and hides the canvas. If the video did not pay, isSpawned is
    // still true, and leaving restores both so the player can try again.
    if (isSpawned) {
        engine::SetShown(canvasGO, true);
        canInteract = true;
    }
}

engine::Routine RandomSpawnedDress::FillRoutine() {
    SetFill(0.0f);
    while (Fill() < 1.0f) {
        SetFill(Fill() + engine::Time::deltaTime() / bonusdress::fillSeconds);
        co_await engine::NextFrame();
    }
    // Closed before the video is requested, so that stepping on again cannot start a second fill
    // while the reward is pending.
    canInteract = false;
    WearSpawnedDress();
}

void RandomSpawnedDress::SetFill(float amount) {
    fillProgress = amount;
    if (engine::ui::Image* bar = fillBarImage.Get()) {
        bar->SetFillAmount(amount);
    }
}

void RandomSpawnedDress::WearSpawnedDress() {
    const GameManager* manager = GameManager::instance.Get();
    if (manager && manager->randomSpawnedDress_Hack) {
        PutOn();
    } else if (AdsManager* ads = AdsManager::Instance.Get()) {
        // The callback is tied to this component's lifetime, and the reward must still fit the
        // play phase when it arrives.
        ads->ShowRewarded(engine::WhileAlive(*this,
                                             [](RandomSpawnedDress& dress) {
                                                 if (bonusdress::RewardFitsPlay("spawned dress")) {
                                                     dress.PutOn();
                                                 }
                                             }),
                          rewardedPlacement);
    }
    engine::SetShown(canvasGO, false);
}

void RandomSpawnedDress::PutOn() {
    DressUpManager* player = Player();
    if (!player) {
        return;
    }
    // WearDress receives only the slot, so the theme is written to the player's record before the
    // call.
    for (EquippedItems& entry : player->EquippedItemsArray()) {
        if (entry.equippedDressType == selectedDressType) {
            entry.indexOfDressThemeType = static_cast<std::int32_t>(selectedDressThemeType);
            break;
        }
    }
    WearDress(*player, selectedDressType);
    CanInteract(false);
    // Lets LateUpdate count again. The timer was zeroed when a timed offer appeared, so the next
    // one takes the full delay.
    isSpawned = false;
    bonusdress::SoftHaptic();
}

void RandomSpawnedDress::WearDress(DressUpManager& dressUpManager, DressType dressType) {
    bonusdress::WearDress(dressUpManager, dressType);
}
