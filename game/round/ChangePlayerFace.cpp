#include "game/round/ChangePlayerFace.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "engine/physics/CharacterController.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"

namespace {

// The seat only opens while the player has control: not under the wheel, not after the podium.
bool InPlay() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    return round && round->Phase() == RoundPhase::Play;
}

} // namespace

void ChangePlayerFace::Interact(DressUpManager& /*dressUpManager*/) {
    if (canInteract && InPlay()) {
        StopAllCoroutines();
        StartCoroutine(FillRoutine());
    }
}

void ChangePlayerFace::CancelInteract(DressUpManager& /*dressUpManager*/) {
    StopAllCoroutines();
    SetFill(0.0f);
    engine::SetShown(canvasGO, true);
    canInteract = true;
}

engine::Routine ChangePlayerFace::FillRoutine() {
    while (Fill() < 1.0f) {
        SetFill(Fill() + engine::Time::deltaTime() / fillSeconds);
        co_await engine::NextFrame();
    }
    if (InPlay()) {
        canInteract = false;
        OpenPopup();
    }
}

void ChangePlayerFace::OpenPopup() {
    UIManager* hud = UIManager::instance.Get();
    GameplayHandler* round = GameplayHandler::instance.Get();
    engine::Transform* seat = destinationTransform.Get();
    if (!hud || !round || !seat) {
        return;
    }
    hud->currentChangePlayerFace = this;
    round->OnChangePlayerFacePopup(true, *seat);
    engine::SetShown(canvasGO, false);
}

void ChangePlayerFace::OnBackChangePlayerFace() {
    GameplayHandler* round = GameplayHandler::instance.Get();
    engine::Transform* exit = exitTransform.Get();
    if (!round || !exit) {
        return;
    }
    round->OnChangePlayerFacePopup(false, *exit);
    engine::GameObject* player = round->playerObject.Get();
    auto* body = player ? player->GetComponent<engine::CharacterController>() : nullptr;
    StopAllCoroutines();
    StartCoroutine(ReadyOnceClear(engine::Handle<engine::Collider>(body)));
}

engine::Routine ChangePlayerFace::ReadyOnceClear(engine::Handle<engine::Collider> body) {
    while (true) {
        const engine::Collider* volume = trigger.Get();
        const engine::Collider* player = body.Get();
        if (!volume || !player || !volume->bounds().Overlaps(player->bounds())) {
            break;
        }
        co_await engine::NextFrame();
    }
    SetFill(0.0f);
    engine::SetShown(canvasGO, true);
    canInteract = true;
}

void ChangePlayerFace::SetFill(float amount) {
    fillProgress = amount;
    if (engine::ui::Image* bar = fillBarImage.Get()) {
        bar->SetFillAmount(amount);
    }
}
