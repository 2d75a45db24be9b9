#include "game/ranking/EnterPodiumTrigger.h"

#include "engine/FrameClock.h"
#include "game/round/GameplayHandler.h"

void EnterPodiumTrigger::Interact(DressUpManager& /*dressUpManager*/) {
    StartInteract();
}

void EnterPodiumTrigger::CancelInteract(DressUpManager& /*dressUpManager*/) {
    StopAllCoroutines();
    SetFill(0.0f);
}

void EnterPodiumTrigger::StartInteract() {
    StartCoroutine(FillRoutine());
}

engine::Routine EnterPodiumTrigger::FillRoutine() {
    // The bar shows the progress; the routine keeps its own, so an entrance without a bar
    // still fills.
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += engine::Time::deltaTime() / fillSeconds;
        SetFill(progress);
        co_await engine::NextFrame();
    }
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        round->SetupPodium();
    }
}

void EnterPodiumTrigger::SetFill(float amount) const {
    if (engine::ui::Image* bar = fillBarImage.Get()) {
        bar->SetFillAmount(amount);
    }
}
