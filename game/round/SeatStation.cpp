/*
 * Runs a seat as two coroutines that never overlap: one fills the bar and seats the player, the
 * other waits for the player to leave the trigger after standing up. Each start is preceded by
 * StopAllCoroutines. `canInteract` is false from seating until the station is ready again, so
 * Interact cannot restart the fill in between.
 */
#include "game/round/SeatStation.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "engine/physics/CharacterController.h"
#include "game/round/GameplayHandler.h"

namespace {

// The seat only opens while the player has control: not under the wheel, not after the podium.
bool InPlay() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    return round && round->Phase() == RoundPhase::Play;
}

} // namespace

void SeatStation::Interact(DressUpManager& /*dressUpManager*/) {
    if (canInteract && InPlay()) {
        StopAllCoroutines();
        StartCoroutine(FillRoutine());
    }
}

void SeatStation::CancelInteract(DressUpManager& /*dressUpManager*/) {
    StopAllCoroutines();
    SetFill(0.0f);
    engine::SetShown(canvasGO, true);
    canInteract = true;
}

engine::Routine SeatStation::FillRoutine() {
    while (Fill() < 1.0f) {
        // Each frame adds its share of fillSeconds: a frame of 0.03 s adds 0.03 / 1.5 = 0.02, so
        // about 50 such frames fill the bar.
        SetFill(Fill() + engine::Time::deltaTime() / fillSeconds);
        co_await engine::NextFrame();
    }
    engine::Transform* seat = destinationTransform.Get();
    // The phase is asked again because play may have ended during the fill. OpenPopup stands last
    // so that it runs only when the other tests pass, and the station closes only if it succeeds.
    if (InPlay() && seat && OpenPopup(*seat)) {
        canInteract = false;
        engine::SetShown(canvasGO, false);
    }
}

void SeatStation::StandUp() {
    GameplayHandler* round = GameplayHandler::instance.Get();
    engine::Transform* exit = exitTransform.Get();
    if (!round || !exit || !ClosePopup(*exit)) {
        return;
    }
    engine::GameObject* player = round->playerObject.Get();
    auto* body = player ? player->GetComponent<engine::CharacterController>() : nullptr;
    StopAllCoroutines();
    StartCoroutine(ReadyOnceClear(engine::Handle<engine::Collider>(body)));
}

// If the trigger or the body is gone, the wait ends at once and the station becomes ready.
engine::Routine SeatStation::ReadyOnceClear(engine::Handle<engine::Collider> body) {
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

void SeatStation::SetFill(float amount) {
    fillProgress = amount;
    if (engine::ui::Image* bar = fillBarImage.Get()) {
        bar->SetFillAmount(amount);
    }
}
