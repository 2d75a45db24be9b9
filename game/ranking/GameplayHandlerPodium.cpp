// GameplayHandler's podium: the end of a round's play. The podium set, the doubles, the rating
// exchange and the road rank join here; for now the podium start closes play (stations, HUD
// panel, timer, the VIP popup's timer), reports it and shows the podium interstitial, and the
// round stays in its podium phase.

#include "engine/Log.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AnalyticsManager.h"

#include <string>

namespace {

void Hide(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(false);
    }
}

} // namespace

void GameplayHandler::SetupPodium() {
    const GameData& data = GameData::Instance();
    const std::string level = "Level_" + std::to_string(data.levelCompleted + 1);
    engine::Log::Info("podium: the podium starts (" + std::string(isTutorialRound ? "tutorial, " : "") +
                      level + ")");
    SetPhase(RoundPhase::Podium);

    if (VIP_ItemsPopup* popup = VIP_ItemsPopup::instance.Get()) {
        popup->StartOrStop(false);
    }
    // Reported as a level in the tutorial too.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Progression", level, "EnterPodium"});
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->Haptic_SoftImpact();
    }

    Hide(itemHolderContainerInstantiated);
    if (UIManager* hud = UIManager::instance.Get()) {
        Hide(hud->playerUI);
    }
    Hide(timeManagerObject);
    Hide(viewRequiredThemeBG);

    if (!isTutorialRound) {
        if (AdsManager* ads = AdsManager::Instance.Get()) {
            ads->ShowInterstitial("GamePlay_EnterPodium");
        }
    }
}
