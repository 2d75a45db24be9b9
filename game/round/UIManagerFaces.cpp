// The face popup of the HUD: choosing, unlocking and showing the player's face.

#include "engine/LiveCalls.h"
#include "game/round/ChangePlayerFace.h"
#include "game/round/GameplayHandler.h"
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

bool IsUnlocked(std::int32_t index) {
    const auto& faces = GameData::Instance().playerFaces;
    return index >= 0 && static_cast<std::size_t>(index) < faces.size() && faces[index].isUnlocked;
}

} // namespace

void UIManager::ApplySavedFace() {
    const std::int32_t saved = GameData::Instance().selectedFaceIndex;
    // A damaged record may name a face that is not unlocked: the free face stands in for it
    // rather than an unasked video at the round's start.
    ChangePlayerFace(IsUnlocked(saved) ? saved : 0);
}

void UIManager::ChangePlayerFace(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= playerFaces.size()) {
        return;
    }
    if (IsUnlocked(index)) {
        SelectFace(index);
        SoftHaptic();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowRewarded(engine::WhileAlive(*this, [index](UIManager& hud) { hud.OnFaceRewarded(index); }),
                          changeFacePlacement);
    }
}

void UIManager::OnFaceRewarded(std::int32_t index) {
    GameData& data = GameData::Instance();
    if (static_cast<std::size_t>(index) >= data.playerFaces.size()) {
        return;
    }
    data.playerFaces[index].isUnlocked = true;
    GameData::Save();
    if (!GameplayHandler::RewardFits(RoundPhase::Play, "face")) {
        // Too late for this round's look: the face is kept for the next round.
        data.selectedFaceIndex = index;
        GameData::Save();
        return;
    }
    SelectFace(index);
    SoftHaptic();
}

void UIManager::SelectFace(std::int32_t index) {
    if (engine::MeshRenderer* face = playerFaceMaterial.Get()) {
        face->material.textureOffset = playerFaces[index].faceOffSet;
    }
    GameData::Instance().selectedFaceIndex = index;
    GameData::Save();
    RefreshPlayerFaceUI();
}

void UIManager::RefreshPlayerFaceUI() {
    for (std::size_t k = 0; k < playerFaces.size(); ++k) {
        engine::SetShown(playerFaces[k].highlightedImage, false);
        if (IsUnlocked(static_cast<std::int32_t>(k))) {
            engine::SetShown(playerFaces[k].videoImage, false);
        }
    }
    const std::int32_t selected = GameData::Instance().selectedFaceIndex;
    if (selected >= 0 && static_cast<std::size_t>(selected) < playerFaces.size()) {
        engine::SetShown(playerFaces[selected].highlightedImage, true);
    }
}

void UIManager::OnBackChangePlayerFace() {
    if (::ChangePlayerFace* station = currentChangePlayerFace.Get()) {
        station->OnBackChangePlayerFace();
    }
}
