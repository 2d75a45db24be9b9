#pragma once
// The popup that offers VIP pieces during play: every 40 s of play it pauses the game and
// shows a few VIP stations, drawn at random, as picture buttons. Picking one asks for the
// station's rewarded video, which puts the piece on as the station would; declining closes the
// popup and shows an interstitial. Never used in the tutorial.
//
// Its timer stands still until the round starts play and whenever a popup of the round stops
// it; it counts scaled time, so every pause (the theme wheel's included: play has not started)
// stops the count too.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressThemeType.h"

#include <string>
#include <vector>

class ItemHolder;

class VIP_ItemsPopup : public engine::Component {
public:
    static inline engine::Handle<VIP_ItemsPopup> instance;

    // The picture shown for a station of a theme.
    struct ItemsDetails_VIP {
        DressThemeType dressThemeType = DressThemeType::VIP_1;
        std::string dressSprite;
    };

    static constexpr const char* noThanksPlacement = "GamePlay_NoThanks_PopupVIP";

    std::vector<engine::Handle<ItemHolder>> selectedItems; // offered now, one per button
    // Every VIP station of the scene, appended by the VIP holder containers at their creation.
    std::vector<engine::Handle<ItemHolder>> itemHolders_VIP;
    std::vector<engine::Handle<ItemHolder>> includedItemHolders_VIP; // still to draw from
    std::vector<engine::Handle<ItemHolder>> excludedItemHolders_VIP; // already offered
    engine::Handle<engine::GameObject> itemsContainerBG;             // the popup itself
    std::vector<engine::Handle<engine::ui::Button>> itemButtons;
    std::vector<engine::Handle<engine::ui::Image>> itemImages; // paired with itemButtons
    std::vector<ItemsDetails_VIP> itemsDetails_VIPs;
    float popupDelay = 40.0f; // seconds of play between showings

    // True: the timer is stopped and cannot raise the popup; false: it runs. One for the
    // running scene: every popup sets it at its creation.
    static inline bool CanShow = true;
    float timer = 0.0f; // play time counted towards popupDelay

    // true starts the timer, false stops it.
    static void StartOrStop(bool status) { CanShow = !status; }
    // Pauses the game and shows the offer now.
    void ShowPopup();
    // The player picked `itemHolder`: its rewarded video is asked for and the game resumes.
    void OnClickItem_VIP(const engine::Handle<ItemHolder>& itemHolder);
    // The decline button: the game resumes and an interstitial is shown.
    void OnClick_NoThanks();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { CanShow = false; }
    void LateUpdate() override;

private:
    void OfferStation(std::size_t button);
    void Close();
};
