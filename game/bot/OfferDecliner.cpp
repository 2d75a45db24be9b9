#include "game/bot/OfferDecliner.h"

#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/round/UIManager.h"
#include "monetization/ads/AdsManager.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* declineButtonName = "NoButton";
constexpr const char* acceptButtonName = "YesButton";

engine::ui::Button* NamedButton(const engine::GameObject& panel, const char* name) {
    for (engine::ui::Button* button : panel.GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().name == name) {
            return button;
        }
    }
    return nullptr;
}

bool RewardedReady() {
    const AdsManager* ads = AdsManager::Instance.Get();
    return ads && ads->HasRewarded();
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
    if (now - offerSeenAt < readSeconds) {
        return true;
    }
    const bool accept = watchAds && RewardedReady();
    engine::ui::Button* button = NamedButton(*shown, accept ? acceptButtonName : declineButtonName);
    if (!button || !button->IsInteractable()) {
        return true;
    }
    // Reported first: the press may end the round at once.
    engine::Log::Report(std::string("bot: ") + (accept ? "accepting " : "declining ") + offer + " after " +
                        engine::Log::Seconds(now - offerSeenAt) + " of real time");
    engine::ui::QueueClick(GetEngine(), *button);
    ++(accept ? offersAccepted : offersDeclined);
    offerSeen = nullptr;
    return true;
}
