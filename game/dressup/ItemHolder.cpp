/*
 * A coroutine fills a station's progress and hands over to one of two payments: a ticket taken at
 * once, or a rewarded video whose callback arrives later. Both dress the character first, then
 * reset the bar, refresh the stations in the static registry and run the follow-ups on the round,
 * the HUD and the spawned dress. The order matters because the refresh compares stations with the
 * outfit the player wears at that moment. Leaving a station stops its coroutine and reopens it if
 * its video has not paid.
 */
#include "game/dressup/ItemHolder.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/RandomSpawnedDress.h"
#include "game/round/ChangeHairColorContainer.h"
#include "game/round/DirectionArrow.h"
#include "game/round/GameplayHandler.h"
#include "game/round/InstructionsManager.h"
#include "game/round/PlayerManager.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/InGameAd.h"

namespace {

// The CompareDress score at which the required-dress object is hidden; any other score, such as 4,
// shows it.
constexpr std::int32_t completeOutfitScore = 5;

bool IsTutorial() {
    return GameData::Instance().isTutorial;
}

// Without a player the count is 0, which keeps ordinary stations from starting to fill.
std::int32_t TicketsLeft() {
    const PlayerManager* player = PlayerManager::instance.Get();
    return player ? player->tickets : 0;
}

void SoftHaptic() {
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->Haptic_SoftImpact();
    }
}

// Slot and theme must match in the same entry: the right theme in another slot does not count.
bool Wears(DressUpManager& character, DressThemeType theme, DressType slot) {
    const auto themeValue = static_cast<std::int32_t>(theme);
    for (const EquippedItems& item : character.EquippedItemsArray()) {
        if (item.equippedDressType == slot && item.indexOfDressThemeType == themeValue) {
            return true;
        }
    }
    return false;
}

} // namespace

// [SECTION] creation and first frame

void ItemHolder::Awake() {
    itemHolderGameObjects.emplace_back(&gameObject());
    const GameplayHandler* round = GameplayHandler::instance.Get();
    // Without a round or container the station keeps its current parent; it is registered either
    // way.
    if (engine::GameObject* parent = round ? round->itemHolderContainerInstantiated.Get() : nullptr) {
        transform().SetParent(&parent->transform);
    }
}

void ItemHolder::Start() {
    for (const DressTheme& theme : dressThemes) {
        if (theme.dressThemeType != dressThemeType) {
            continue;
        }
        for (const Dress& piece : theme.dresses) {
            if (piece.dressType == dressType) {
                engine::SetShown(piece.dressGameObject, true);
                // isVIP is copied only when the theme has a piece for this slot; otherwise it
                // keeps the value it had.
                isVIP = theme.isVIP;
                break;
            }
        }
        return; // only the first entry of the theme is looked at
    }
}

// [SECTION] the fill bar

void ItemHolder::Interact(DressUpManager& dressUpManager) {
    // The ticket check also covers ordinary stations paid by video; only isVIP bypasses it.
    if ((canPlayerInteract && TicketsLeft() > 0) || isVIP) {
        StartCoroutine(FillRoutine(engine::Handle<DressUpManager>(&dressUpManager)));
    }
}

void ItemHolder::CancelInteract(DressUpManager& /*dressUpManager*/) {
    // FillRoutine continues from the current progress, so without this reset the next visit would
    // start with a part-filled bar, or pay at once with a full one.
    StopAllCoroutines();
    SetFill(0.0f);
    if (rewardedFailed) {
        rewardedFailed = false;
        SetOpen(true);
    }
}

// Each frame adds its share of fillSeconds: a frame of 0.15 s adds about 0.1. The handle is
// resolved only after the loop, so the payment sees whether the character still exists then.
engine::Routine ItemHolder::FillRoutine(engine::Handle<DressUpManager> dressUpManager) {
    while (Fill() < 1.0f) {
        SetFill(Fill() + engine::Time::deltaTime() / fillSeconds);
        co_await engine::NextFrame();
    }
    Complete(dressUpManager.Get());
}

void ItemHolder::Complete(DressUpManager* dressUpManager) {
    if (onRewarded) {
        ChangeDressOnRewarded_Player(dressUpManager);
    } else {
        ChangeDress_Player(dressUpManager);
    }
}

// The progress is the station's own; the bar only shows it, so a station without a bar fills too.
void ItemHolder::SetFill(float amount) {
    fillProgress = amount;
    if (engine::ui::Image* bar = fillBarImage.Get()) {
        bar->SetFillAmount(amount);
    }
}

// [SECTION] payments

void ItemHolder::ChangeDress_Player(DressUpManager* dressUpManager) {
    PlayerManager* player = PlayerManager::instance.Get();
    if (!dressUpManager || !player) {
        return;
    }
    // A VIP station can fill without tickets, so the balance is checked again here. Nothing is
    // worn or deducted in this branch. Closing for the tutorial comes after ActiveDeactiveItem,
    // which would otherwise open the stations again.
    if (player->tickets <= 0) {
        SetFill(0.0f);
        ActiveDeactiveItem();
        RunFollowUps(*dressUpManager, true);
        if (IsTutorial()) {
            CloseEveryStation();
        } else {
            OfferMoreTickets();
        }
        return;
    }

    // The piece goes on before ActiveDeactiveItem, whose refresh reads the worn record to decide
    // which stations close.
    dressUpManager->ChangeDress(dressThemeType, dressType, isVIP);
    SetFill(0.0f);
    player->tickets -= 1;
    player->RefreshTicketsUI();
    ActiveDeactiveItem();

    // This tests the balance after the deduction: going from 2 tickets to 1 gives the haptic and
    // perhaps an interstitial, while going from 1 to 0 closes the stations in the tutorial or
    // offers more tickets outside it.
    if (player->tickets > 0) {
        if (AdsManager::RemoteSettings().InGameAd && InGameAd::CanShow) {
            InGameAd::ShowInterstitial();
        }
        SoftHaptic();
    } else if (IsTutorial()) {
        CloseEveryStation();
    } else {
        OfferMoreTickets();
    }

    RunFollowUps(*dressUpManager, true);
    if (InstructionsManager* instructions = InstructionsManager::instance.Get()) {
        instructions->GameplayInstructions(1, true);
    }
    if (DirectionArrow* arrow = DirectionArrow::instance.Get()) {
        arrow->targetIndex = 1;
    }
}

// Reached from a full bar and directly from the VIP popup, so it does not rely on the fill
// progress. The station is closed and marked pending before the video is requested; if no reward
// comes, CancelInteract undoes both.
void ItemHolder::ChangeDressOnRewarded_Player(DressUpManager* dressUpManager) {
    ActiveDeactiveItemOnRewardedFail();
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        return;
    }
    // The reward can arrive after the station or character is gone, so the callback holds handles
    // and resolves them when it runs. It also drops a reward that RewardFits rejects for the
    // round's phase.
    const engine::Handle<ItemHolder> self(this);
    const engine::Handle<DressUpManager> character(dressUpManager);
    ads->ShowRewarded(
        [self, character] {
            ItemHolder* station = self.Get();
            if (station &&
                GameplayHandler::RewardFits(RoundPhase::WaitingForStart, RoundPhase::Play, "station video")) {
                station->OnRewardedPaid(character.Get());
            }
        },
        isVIP ? vipPlacement : rewardedPlacement);
}

void ItemHolder::OnRewardedPaid(DressUpManager* dressUpManager) {
    // Cleared first so that a later CancelInteract does not reopen a station whose piece is now
    // worn.
    rewardedFailed = false;
    if (!dressUpManager) {
        return;
    }
    dressUpManager->ChangeDress(dressThemeType, dressType, isVIP);
    SetFill(0.0f);
    ActiveDeactiveItemOnReward();
    // No ticket is taken on this path, and a VIP payment leaves the spawned dress's current offer
    // alone.
    RunFollowUps(*dressUpManager, !isVIP);
    SoftHaptic();
}

void ItemHolder::OfferMoreTickets() {
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        // Set before the call, so the round already knows which station ran out of tickets when it
        // reacts.
        round->currentItemHolder = this;
        round->OnNotEnoughTickets();
    }
}

// [SECTION] refreshes

template <class Action> void ItemHolder::ForEachStation(Action action) {
    // A copy: an action may reach code that changes the registry.
    const std::vector<engine::Handle<engine::GameObject>> stations = itemHolderGameObjects;
    for (const auto& object : stations) {
        // Objects that are gone, or that carry no ItemHolder, are skipped; the registry is not
        // pruned here.
        ItemHolder* station = object ? object->GetComponent<ItemHolder>() : nullptr;
        if (station) {
            action(*station);
        }
    }
}

// Changes only the flag and the canvas. A fill already running goes on, since only CancelInteract
// stops it.
void ItemHolder::SetOpen(bool open) {
    canPlayerInteract = open;
    engine::SetShown(canvas, open);
}

// Compares with the round's player, not with the character that paid. It never opens a station, so
// the refreshes call SetOpen first.
void ItemHolder::HideEquippedItems(ItemHolder& itemHolder) {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    DressUpManager* player = round ? round->playerDressUpManagerScript.Get() : nullptr;
    if (player && Wears(*player, itemHolder.dressThemeType, itemHolder.dressType)) {
        itemHolder.SetOpen(false);
    }
}

void ItemHolder::ActiveDeactiveItem() {
    ForEachStation([this](ItemHolder& station) {
        station.SetOpen(true);
        HideEquippedItems(station);
    });
}

void ItemHolder::ActiveDeactiveItemOnReward() {
    // Read once, so every station is judged by the same balance. With 0 tickets only VIP stations
    // open, less those whose piece is worn.
    const bool ticketsLeft = TicketsLeft() > 0;
    ForEachStation([this, ticketsLeft](ItemHolder& station) {
        station.SetOpen(ticketsLeft || station.isVIP);
        HideEquippedItems(station);
    });
}

// Despite the name, this runs before the video is requested, not after it fails.
void ItemHolder::ActiveDeactiveItemOnRewardedFail() {
    SetOpen(false);
    rewardedFailed = true;
}

void ItemHolder::CloseEveryStation() {
    ForEachStation([](ItemHolder& station) { station.SetOpen(false); });
}

// [SECTION] follow-ups

void ItemHolder::RunFollowUps(DressUpManager& dressUpManager, bool withSpawnedDress) {
    GetRequiredDressCondition(dressUpManager);
    EnableHairColorCondition(dressUpManager);
    UnassignHairColorMaterial();
    if (withSpawnedDress) {
        RandomSpawnedDressCondition();
    }
}

void ItemHolder::GetRequiredDressCondition(DressUpManager& dressUpManager) {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    // Once the round has isUserGotRequiredDress set, the object's visibility is no longer changed
    // here.
    if (!round || round->isUserGotRequiredDress) {
        return;
    }
    engine::SetShown(round->getRequiredDressGO, dressUpManager.CompareDress() != completeOutfitScore);
}

// Works once per HUD: the first worn head piece sets isHairColorEnabled, and later calls return
// early. A negative theme index does not count as a worn piece.
void ItemHolder::EnableHairColorCondition(DressUpManager& dressUpManager) {
    UIManager* hud = UIManager::instance.Get();
    if (!hud || IsTutorial() || hud->isHairColorEnabled) {
        return;
    }
    for (const EquippedItems& item : dressUpManager.EquippedItemsArray()) {
        if (item.equippedDressType == DressType::Head && item.indexOfDressThemeType >= 0) {
            hud->isHairColorEnabled = true;
            if (ChangeHairColorContainer* container = hud->changeHairColorContainer.Get()) {
                container->ActivateChangeHairColorTriggers();
            }
            return;
        }
    }
}

void ItemHolder::UnassignHairColorMaterial() {
    UIManager* hud = UIManager::instance.Get();
    // Tests this station's slot, so only head stations drop the chosen hair colour.
    if (hud && dressType == DressType::Head) {
        hud->selectedHairColorMaterial.reset();
    }
}

void ItemHolder::RandomSpawnedDressCondition() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (IsTutorial() || !round) {
        return;
    }
    if (RandomSpawnedDress* spawnedDress = round->randomSpawnedDressScript.Get()) {
        spawnedDress->UpdateSpawnDress();
    }
}
