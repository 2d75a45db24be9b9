/*
 * Counts how often four kinds of offer appear and how often their accept buttons are clicked.
 * Update() checks the offers each frame, Observe() counts an appearance, and ListenToAccept()
 * hooks the button so that clicks reach the same tally. The kind number, 0 to 3, indexes both
 * kindNames and watches, so the calls in Update() must keep the order of the names.
 */
#include "game/bot/OfferWatcher.h"

#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"

namespace {

constexpr std::array<const char*, 4> kindNames{"extraTime", "moreTickets", "switchTheme", "moreSteps"};
constexpr const char* acceptButtonName = "YesButton";

engine::GameObject* Shown(const engine::Handle<engine::GameObject>& offer) {
    engine::GameObject* live = offer.Get();
    return live && live->activeInHierarchy() ? live : nullptr;
}

// A panel's accepting button is its "YesButton"; a lone offer button accepts itself.
engine::ui::Button* AcceptButton(engine::GameObject& offer) {
    if (auto* own = offer.GetComponent<engine::ui::Button>()) {
        return own;
    }
    for (engine::ui::Button* button : offer.GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().name == acceptButtonName) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

OfferTally OfferWatcher::Take() {
    // A moved-from map has no specified content, so it is set to empty before counting goes on.
    OfferTally taken = std::move(tally);
    tally = {};
    return taken;
}

void OfferWatcher::Update() {
    const UIManager* hud = UIManager::instance.Get();
    const GameplayHandler* round = GameplayHandler::instance.Get();
    Observe(0, hud ? Shown(hud->timeOverPanel) : nullptr);
    Observe(1, hud ? Shown(hud->moreTickesPanel) : nullptr);
    Observe(2, round ? Shown(round->switchthemeButton) : nullptr);
    Observe(3, hud ? Shown(hud->moreStepsButton) : nullptr);
}

void OfferWatcher::Observe(std::size_t kind, engine::GameObject* offer) {
    Watch& watch = watches[kind];
    // An offer that stays up for 100 frames counts once, while a different object of the same kind
    // counts again.
    if (offer && watch.shownOffer.Get() != offer) {
        ++tally[kindNames[kind]].shown;
        ListenToAccept(kind, *offer);
    }
    // Stored even when null, so an offer that hides and returns is counted as shown again.
    watch.shownOffer = offer;
}

void OfferWatcher::ListenToAccept(std::size_t kind, engine::GameObject& offer) {
    engine::ui::Button* accept = AcceptButton(offer);
    // Without this check a second showing would subscribe the same button again, and one click
    // would add 2 to the taken count.
    if (!accept || watches[kind].countedClick.Get() == accept) {
        return;
    }
    watches[kind].countedClick = accept;
    // The callback holds a handle instead of a raw pointer, so a click after the watcher is gone
    // does nothing.
    const engine::Handle<OfferWatcher> self(this);
    (void)accept->onClick.Subscribe([self, kind] {
        if (OfferWatcher* watcher = self.Get()) {
            ++watcher->tally[kindNames[kind]].taken;
        }
    });
}
