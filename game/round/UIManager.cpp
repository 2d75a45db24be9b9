#include "game/round/UIManager.h"

#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"

void UIManager::Awake() {
    instance = this;
}

void UIManager::Start() {
    const GameplayHandler* handler = GameplayHandler::instance.Get();
    if (!handler) {
        return;
    }
    // The orchestrator has just consumed the saved theme index, so the round's is one below it.
    const std::int32_t iconIndex =
        GameData::Instance().isTutorial ? 8 : GameData::Instance().currentThemeIndex - 1;
    UpdateDisplayerRequiredDress(handler->requiredDressThemeType, iconIndex);
}

void UIManager::UpdateDisplayerRequiredDress(DressThemeType dressThemeType, std::int32_t textIndex) {
    if (engine::ui::Text* text = requiredDressThemeText.Get()) {
        text->text = ToString(dressThemeType);
    }
    for (const auto& icon : requiredDressThemeIcons) {
        if (engine::GameObject* live = icon.Get()) {
            live->SetActive(false);
        }
    }
    if (textIndex >= 0 && textIndex < static_cast<std::int32_t>(requiredDressThemeIcons.size())) {
        if (engine::GameObject* live = requiredDressThemeIcons[textIndex].Get()) {
            live->SetActive(true);
        }
    }
}
