#pragma once
// A dress station: it offers one piece (one theme in one slot) to the player's character.
// Standing on it fills its bar over 1.5 s of game time; a full bar puts the piece on, paid
// with a ticket, or with a rewarded video on video and VIP stations. VIP stations also work
// without tickets and whether or not they are open. Opponents dress at stations without any
// of this (AIManager).
//
// A station is open (canPlayerInteract, canvas shown) or closed (canvas hidden). After every
// payment all stations of the scene are refreshed: they open again, and those whose piece the
// player wears close.
//
// [SECTION] the fill bar: Interact, CancelInteract
// [SECTION] payments: ChangeDress_Player (ticket), ChangeDressOnRewarded_Player (video)
// [SECTION] refreshes of every station
// [SECTION] follow-ups after a payment

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressTheme.h"
#include "game/dressup/DressThemeType.h"
#include "game/dressup/DressType.h"
#include "game/dressup/IInteractables.h"

#include <vector>

class DressUpManager;

class ItemHolder : public engine::Component, public IInteractables {
public:
    static constexpr float fillSeconds = 1.5f;
    static constexpr const char* rewardedPlacement = "GamePlay_GetItem_OnReward";
    static constexpr const char* vipPlacement = "GamePlay_GetItem_VIP";

    // Every station object of the running scene, in creation order. The round's orchestrator
    // installs a fresh empty list when it is created.
    static inline std::vector<engine::Handle<engine::GameObject>> itemHolderGameObjects;

    engine::Handle<engine::ui::Image> fillBarImage;    // the progress, 0 to 1
    engine::Handle<engine::GameObject> canvas;         // fill bar and icons; hidden: the station is closed
    engine::Handle<engine::ui::Image> stationaryImage; // the pad; yellow on VIP stations
    engine::Handle<engine::GameObject> ticketImageGO;
    engine::Handle<engine::GameObject> videoImageGO;
    bool canPlayerInteract = true; // open for a ticket or video payment
    bool rewardedFailed = false;   // a video was asked for and its reward has not arrived
    DressThemeType dressThemeType = DressThemeType::SquidGame;
    DressType dressType = DressType::Head;
    bool isVIP = false;      // copied at the first frame from the offered theme's entry
    bool onRewarded = false; // paid with a rewarded video instead of a ticket
    // The display catalogue: display models on the station, and the list containers take the
    // station's theme from (ordinary themes from element 0, VIP themes from element 12).
    std::vector<DressTheme> dressThemes;

    // [SECTION] the fill bar
    void Interact(DressUpManager& dressUpManager) override;
    void CancelInteract(DressUpManager& dressUpManager) override;

    // [SECTION] payments; a missing manager makes them do nothing
    void ChangeDressOnRewarded_Player(DressUpManager* dressUpManager);
    void ChangeDress_Player(DressUpManager* dressUpManager);

    // [SECTION] refreshes
    // Closes the given station if the player already wears its piece.
    void HideEquippedItems(ItemHolder& itemHolder);
    // After a ticket payment: every station opens, then those whose piece is worn close.
    void ActiveDeactiveItem();
    // After a video payment: stations open while tickets remain (VIP ones always), then those
    // whose piece is worn close.
    void ActiveDeactiveItemOnReward();
    // Closes this station while its video is pending.
    void ActiveDeactiveItemOnRewardedFail();

    // [SECTION] follow-ups
    void GetRequiredDressCondition(DressUpManager& dressUpManager);
    void EnableHairColorCondition(DressUpManager& dressUpManager);
    void UnassignHairColorMaterial();
    void RandomSpawnedDressCondition();

    // Opens (canPlayerInteract, canvas shown) or closes the station.
    void SetOpen(bool open);
    [[nodiscard]] float Fill() const { return fillProgress; }

protected:
    void Awake() override;
    void Start() override;

private:
    float fillProgress = 0.0f; // 0 to 1, mirrored to fillBarImage

    engine::Routine FillRoutine(engine::Handle<DressUpManager> dressUpManager);
    void Complete(DressUpManager* dressUpManager);
    void SetFill(float amount);
    void RunFollowUps(DressUpManager& dressUpManager, bool withSpawnedDress);
    void OnRewardedPaid(DressUpManager* dressUpManager);
    void OfferMoreTickets();
    static void CloseEveryStation();
    template <class Action> static void ForEachStation(Action action);
};
