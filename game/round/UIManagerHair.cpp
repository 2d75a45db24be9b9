// The hair-colour popup of the HUD: choosing, unlocking and painting the player's hair.

#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "game/dressup/DressUpManager.h"
#include "game/round/ChangeHairColor.h"
#include "game/round/GameplayHandler.h"
#include "game/round/HairDetailsContainer.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "monetization/ads/AdsManager.h"

namespace {

void SoftHaptic() {
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->Haptic_SoftImpact();
    }
}

// An index outside the saved record counts as locked, so a button without a saved entry never
// reads past the vector. The test against zero must come before the cast, which would turn a
// negative index into a huge one.
bool IsUnlocked(std::int32_t index) {
    const auto& colors = GameData::Instance().hairColors;
    return index >= 0 && static_cast<std::size_t>(index) < colors.size() && colors[index].isUnlocked;
}

} // namespace

void UIManager::ChangeHairColor(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= hairColors.size()) {
        return;
    }
    if (IsUnlocked(index)) {
        // Stored before the refresh, which compares each button with this index to place the
        // highlight.
        selectedHairColorIndex = index;
        PaintHairColor(index);
        RefreshHairColorUI();
        SoftHaptic();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowRewarded(
            engine::WhileAlive(*this, [index](UIManager& hud) { hud.OnHairColorRewarded(index); }),
            hairColorPlacement);
    }
}

void UIManager::OnHairColorRewarded(std::int32_t index) {
    GameData& data = GameData::Instance();
    // The cast makes a negative index huge, so this one comparison rejects both ends of the range.
    if (static_cast<std::size_t>(index) >= data.hairColors.size()) {
        return;
    }
    // The unlock is saved before the phase is checked, so a reward that arrives after play still
    // keeps the colour unlocked; only the painting is dropped.
    data.hairColors[index].isUnlocked = true;
    GameData::Save();
    if (!GameplayHandler::RewardFits(RoundPhase::Play, "hair colour")) {
        return; // the outfit on the podium keeps the hair it was scored with
    }
    selectedHairColorIndex = index;
    PaintHairColor(index);
    RefreshHairColorUI();
    SoftHaptic();
}

// Goes through the pieces of every theme and paints those that have a live object and are worn
// according to the player's record. The search does not stop at the first match, so several worn
// pieces with hair all get the colour. Without a round or a player, nothing is painted.
void UIManager::PaintHairColor(std::int32_t index) {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    DressUpManager* player = round ? round->playerDressUpManagerScript.Get() : nullptr;
    if (!player || index < 0 || static_cast<std::size_t>(index) >= hairColors.size()) {
        return;
    }
    for (const DressTheme& theme : player->dressThemes) {
        for (const Dress& piece : theme.dresses) {
            engine::GameObject* object = piece.dressGameObject.Get();
            if (!object || !player->WornInRecord(theme, piece)) {
                continue;
            }
            if (auto* hair = object->GetComponent<HairDetailsContainer>()) {
                hair->ChangeHairColor(hairColors[index].color);
            } else {
                engine::Log::Info("HairDetailsContainer Not Found");
            }
        }
    }
}

void UIManager::RefreshHairColorUI() {
    for (std::size_t k = 0; k < hairColors.size(); ++k) {
        if (IsUnlocked(static_cast<std::int32_t>(k))) {
            engine::SetShown(hairColors[k].videoImage, false);
        }
        // Both conditions are needed: with no hair material set, every highlight goes off, even
        // that of the colour last chosen.
        const bool worn = selectedHairColorMaterial && static_cast<std::int32_t>(k) == selectedHairColorIndex;
        engine::SetShown(hairColors[k].highlightedImage, worn);
    }
}

void UIManager::OnBackChangeHairColor() {
    // The leading :: selects the station class; inside UIManager the bare name would find the
    // member function ChangeHairColor.
    if (::ChangeHairColor* station = currentChangeHairColor.Get()) {
        station->OnBackHairColorFace();
    }
}
