#include "game/bot/OfferDecliner.h"

#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/round/UIManager.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* declineButtonName = "NoButton";

engine::ui::Button* DeclineButton(const engine::GameObject& panel) {
    for (engine::ui::Button* button : panel.GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().name == declineButtonName) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

void OfferDecliner::Update() {
    const UIManager* hud = UIManager::instance.Get();
    if (!hud) {
        return;
    }
    if (!Answer(hud->timeOverPanel, "the extra-time offer") &&
        !Answer(hud->moreTickesPanel, "the more-tickets offer")) {
        offerSeen = nullptr;
    }
}

bool OfferDecliner::Answer(const engine::Handle<engine::GameObject>& panel, const char* offer) {
    const engine::GameObject* shown = panel.Get();
    if (!shown || !shown->activeInHierarchy()) {
        return false;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (offerSeen != panel) {
        offerSeen = panel;
        offerSeenAt = now;
        engine::Log::Report(std::string("bot: ") + offer + " is up at " +
                            engine::Log::Seconds(engine::Time::time()) + " of game time");
    }
    engine::ui::Button* decline = DeclineButton(*shown);
    if (now - offerSeenAt < readSeconds || !decline || !decline->IsInteractable()) {
        return true;
    }
    // Reported first: the press may end the round at once.
    engine::Log::Report(std::string("bot: declining ") + offer + " after " +
                        engine::Log::Seconds(now - offerSeenAt) + " of real time");
    engine::ui::QueueClick(GetEngine(), *decline);
    ++offersDeclined;
    offerSeen = nullptr;
    return true;
}
