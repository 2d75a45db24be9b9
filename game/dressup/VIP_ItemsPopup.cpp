/*
 * Periodically interrupts play with a popup that offers a different random VIP station on each
 * button. LateUpdate counts only while CanShow is false, and ShowPopup clears it again after
 * drawing the stations and before stopping game time. A click sends the station down its rewarded
 * video path, and both ways out go through Close, which restarts time and brings the player's UI
 * back.
 */
#include "game/dressup/VIP_ItemsPopup.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "game/dressup/ItemHolder.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "monetization/ads/AdsManager.h"

namespace {

void ShowPlayerUi(bool shown) {
    if (UIManager* hud = UIManager::instance.Get()) {
        engine::SetShown(hud->playerUI, shown);
    }
}

bool InPlay() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    return round && round->Phase() == RoundPhase::Play;
}

} // namespace

void VIP_ItemsPopup::Awake() {
    CanShow = true; // nothing of a previous scene's popup carries over
    if (GameData::Instance().isTutorial) {
        gameObject().SetActive(false);
    }
    // The first popup keeps the role; a later one does not replace it.
    if (!instance) {
        instance = this;
    }
}

void VIP_ItemsPopup::Start() {
    // While this is true LateUpdate does not count, so the first wait begins only once CanShow is
    // cleared.
    CanShow = true;
    selectedItems.assign(itemButtons.size(), {});
}

void VIP_ItemsPopup::LateUpdate() {
    const GameManager* manager = GameManager::instance.Get();
    if ((manager && manager->itemsPopup_VIP_Hack) || CanShow || !InPlay()) {
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer > popupDelay) {
        timer = 0.0f;
        CanShow = true;
        ShowPopup();
    }
}

void VIP_ItemsPopup::ShowPopup() {
    ShowPlayerUi(false);
    engine::SetShown(itemsContainerBG, true);
    // Draws remove stations from this copy, so itemHolders_VIP stays whole and every opening can
    // offer any of them again.
    includedItemHolders_VIP = itemHolders_VIP;
    excludedItemHolders_VIP.clear();
    // Sized to match itemButtons because OfferStation writes by button index.
    selectedItems.assign(itemButtons.size(), {});
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        OfferStation(i);
    }
    CanShow = false;
    engine::Time::SetTimeScale(0.0f);
}

// Draws a station not offered yet for button `button`. A scene with fewer VIP stations than
// buttons hides the buttons left over rather than offering nothing.
void VIP_ItemsPopup::OfferStation(std::size_t button) {
    engine::ui::Button* control = itemButtons[button].Get();
    if (!control) {
        return;
    }
    // Without this, a click would also trigger the station subscribed at an earlier opening.
    control->onClick.Clear();
    if (includedItemHolders_VIP.empty()) {
        control->gameObject().SetActive(false);
        return;
    }
    control->gameObject().SetActive(true);
    // The draw must be a valid position: with 3 stations left, 0 to 2. Erasing the drawn one below
    // prevents the same entry appearing on two buttons.
    const int drawn = GetEngine().Rng().Range(0, static_cast<int>(includedItemHolders_VIP.size()));
    const engine::Handle<ItemHolder> station = includedItemHolders_VIP[static_cast<std::size_t>(drawn)];
    excludedItemHolders_VIP.push_back(station);
    selectedItems[button] = station;
    includedItemHolders_VIP.erase(includedItemHolders_VIP.begin() + drawn);
    control->onClick.Subscribe(
        engine::WhileAlive(*this, [station](VIP_ItemsPopup& popup) { popup.OnClickItem_VIP(station); }));
    const ItemHolder* offered = station.Get();
    engine::ui::Image* picture = button < itemImages.size() ? itemImages[button].Get() : nullptr;
    // The button is already subscribed, so it works even without a picture.
    if (!offered || !picture) {
        return;
    }
    for (const ItemsDetails_VIP& details : itemsDetails_VIPs) {
        // There is no early exit, so the last entry with a matching theme supplies the sprite.
        if (details.dressThemeType == offered->dressThemeType) {
            picture->sprite = details.dressSprite;
        }
    }
}

void VIP_ItemsPopup::OnClickItem_VIP(const engine::Handle<ItemHolder>& itemHolder) {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (ItemHolder* station = itemHolder.Get(); station && round) {
        // Skips the fill bar and the station's onRewarded setting; this always asks for a video.
        station->ChangeDressOnRewarded_Player(round->playerDressUpManagerScript.Get());
    }
    Close();
}

void VIP_ItemsPopup::OnClick_NoThanks() {
    // Closing first restores time and UI even when there is no ads manager.
    Close();
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowInterstitial(noThanksPlacement);
    }
}

void VIP_ItemsPopup::Close() {
    engine::Time::SetTimeScale(1.0f);
    engine::SetShown(itemsContainerBG, false);
    ShowPlayerUi(true);
}
