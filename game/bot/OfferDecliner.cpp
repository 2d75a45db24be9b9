/*
 * Answers the extra-time, more-tickets and VIP offers one at a time. Update() tries the panels in
 * a fixed order, and Answer() takes the first one that is up through noticing, a reading wait and
 * a click. The offers share one timer and one seen-handle, while the counters to raise come in by
 * reference with each Offer.
 */
#include "game/bot/OfferDecliner.h"

#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/UIManager.h"
#include "monetization/ads/AdsManager.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* declineButtonName = "NoButton";
constexpr const char* acceptButtonName = "YesButton";
constexpr const char* vipPickButtonName = "ItemButton_0";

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
    const VIP_ItemsPopup* vip = VIP_ItemsPopup::instance.Get();
    // The short-circuit order is the priority: once Answer() returns true, later panels are not
    // looked at. The handle is cleared when none is up, so a panel that closes and returns gets a
    // fresh reading wait.
    if (!Answer(hud->timeOverPanel,
                {"the extra-time offer", acceptButtonName, offersAccepted, offersDeclined}) &&
        !Answer(hud->moreTickesPanel,
                {"the more-tickets offer", acceptButtonName, offersAccepted, offersDeclined}) &&
        !(vip && Answer(vip->itemsContainerBG,
                        {"the VIP items offer", vipPickButtonName, vipPicked, vipDeclined}))) {
        offerSeen = nullptr;
    }
}

bool OfferDecliner::Answer(const engine::Handle<engine::GameObject>& panel, const Offer& offer) {
    const engine::GameObject* shown = panel.Get();
    if (!shown || !shown->activeInHierarchy()) {
        return false;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (offerSeen != panel) {
        offerSeen = panel;
        offerSeenAt = now;
        engine::Log::Report(std::string("bot: ") + offer.name + " is up at " +
                            engine::Log::Seconds(engine::Time::time()) + " of game time");
    }
    if (now - offerSeenAt < readSeconds) {
        return true;
    }
    // Decided when answering, not when the panel appeared, so a video that becomes ready during
    // the wait still counts.
    const bool accept = watchAds && RewardedReady();
    engine::ui::Button* button = NamedButton(*shown, accept ? offer.acceptButton : declineButtonName);
    // True still means the panel is up, so an absent or disabled button is tried again next frame
    // with the elapsed wait kept.
    if (!button || !button->IsInteractable()) {
        return true;
    }
    // Reported first: the press may end the round at once.
    engine::Log::Report(std::string("bot: ") + (accept ? "accepting " : "declining ") + offer.name +
                        " after " + engine::Log::Seconds(now - offerSeenAt) + " of real time");
    engine::ui::QueueClick(GetEngine(), *button);
    ++(accept ? offer.accepted : offer.declined);
    // A panel still up next frame then counts as newly seen and is read for the full time before
    // another click.
    offerSeen = nullptr;
    return true;
}
