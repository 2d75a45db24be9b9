/*
 * Fills a bar while a character interacts with the station, then offers a rewarded video and, on
 * the reward, dresses the character in a piece of the round's required theme. Interact starts
 * FillRoutine, which ends in CheckMissingDress; the video's callback leads to OnRewarded some time
 * later. A completed fill clears canInteract, which blocks another one until CancelInteract resets
 * the station.
 */
#include "game/dressup/GetRequiredDress.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "game/dressup/BonusDress.h"
#include "game/dressup/DressUpManager.h"
#include "game/round/GameplayHandler.h"
#include "monetization/ads/AdsManager.h"

void GetRequiredDress::Start() {
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        round->getRequiredDressGO = &gameObject();
    }
}

void GetRequiredDress::Interact(DressUpManager& dressUpManager) {
    if (canInteract) {
        StartCoroutine(FillRoutine(engine::Handle<DressUpManager>(&dressUpManager)));
    }
}

void GetRequiredDress::CancelInteract(DressUpManager& /*dressUpManager*/) {
    // The routine must stop before the reset, or it would go on adding to the zeroed bar. The
    // canvas and canInteract are restored because a completed fill switches both off.
    StopAllCoroutines();
    SetFill(0.0f);
    engine::SetShown(canvasGO, true);
    canInteract = true;
}

engine::Routine GetRequiredDress::FillRoutine(engine::Handle<DressUpManager> dressUpManager) {
    while (Fill() < 1.0f) {
        // Progress follows elapsed time, not the number of frames: if fillSeconds were 2, a frame
        // of 0.02 s would add 0.01, so the bar would take about 100 frames.
        SetFill(Fill() + engine::Time::deltaTime() / bonusdress::fillSeconds);
        co_await engine::NextFrame();
    }
    canInteract = false;
    if (DressUpManager* character = dressUpManager.Get()) {
        CheckMissingDress(*character);
    }
}

void GetRequiredDress::SetFill(float amount) {
    fillProgress = amount;
    if (engine::ui::Image* bar = fillBarImage.Get()) {
        bar->SetFillAmount(amount);
    }
}

void GetRequiredDress::CheckMissingDress(DressUpManager& dressUpManager) {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        // The callback can run long after this call, so it carries a handle and resolves it again
        // instead of keeping the reference.
        const engine::Handle<DressUpManager> character(&dressUpManager);
        ads->ShowRewarded(engine::WhileAlive(*this,
                                             [character](GetRequiredDress& station) {
                                                 DressUpManager* live = character.Get();
                                                 if (live && bonusdress::RewardFitsPlay("required dress")) {
                                                     station.OnRewarded(*live);
                                                 }
                                             }),
                          rewardedPlacement);
    }
    engine::SetShown(canvasGO, false);
}

void GetRequiredDress::OnRewarded(DressUpManager& dressUpManager) {
    // Looked up when the reward arrives, not when the video is requested, since the outfit may
    // have changed in between. If nothing is missing by then, the station stays active and the
    // outfit is left alone.
    EquippedItems* missing = bonusdress::FirstMissing(dressUpManager);
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (!missing || !round) {
        return;
    }
    missing->indexOfDressThemeType = static_cast<std::int32_t>(round->requiredDressThemeType);
    round->isUserGotRequiredDress = true;
    WearDress(dressUpManager, missing->equippedDressType);
    gameObject().SetActive(false);
    bonusdress::SoftHaptic();
}

void GetRequiredDress::WearDress(DressUpManager& dressUpManager, DressType dressType) {
    bonusdress::WearDress(dressUpManager, dressType);
}
