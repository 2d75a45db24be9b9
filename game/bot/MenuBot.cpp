#include "game/bot/MenuBot.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/MainMenuSceneBuilder.h"

#include <charconv>
#include <string>

namespace {

std::optional<std::int32_t> NumberShown(const engine::Handle<engine::ui::Text>& label) {
    const engine::ui::Text* text = label.Get();
    if (!text) {
        return std::nullopt;
    }
    const std::string& shown = text->text;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (error != std::errc() || end != shown.data() + shown.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ButtonName(MenuButton button) {
    switch (button) {
    case MenuButton::Play:
        return MainMenuSceneBuilder::PlayButtonName(0);
    case MenuButton::OpenSettings:
        return MainMenuSceneBuilder::settingsButtonName;
    case MenuButton::CloseSettings:
        return MainMenuSceneBuilder::settingsBackButtonName;
    case MenuButton::PrivacyPolicy:
        return MainMenuSceneBuilder::policyButtonName;
    case MenuButton::MuteMusic:
        return MainMenuSceneBuilder::musicOnButtonName;
    case MenuButton::UnmuteMusic:
        return MainMenuSceneBuilder::musicOffButtonName;
    case MenuButton::MuteSound:
        return MainMenuSceneBuilder::sfxOnButtonName;
    case MenuButton::UnmuteSound:
        return MainMenuSceneBuilder::sfxOffButtonName;
    case MenuButton::OpenFollowersOffer:
        return MainMenuSceneBuilder::moreFollowersButtonName;
    case MenuButton::WatchVideoForFollowers:
        return MainMenuSceneBuilder::getFollowersButtonName;
    case MenuButton::CloseFollowersOffer:
        return MainMenuSceneBuilder::closeFollowersButtonName;
    }
    return {};
}

} // namespace

MainMenuHandler* MenuBot::Menu() const {
    engine::Engine& engine = GetEngine();
    if (engine.Scenes().GetActiveScene().name() != MainMenuSceneBuilder::sceneName) {
        return nullptr;
    }
    if (!menuSeen) {
        menuSeen = engine.FindObjectOfType<MainMenuHandler>();
    }
    return menuSeen.Get();
}

bool MenuBot::MenuShown() const {
    return Menu() != nullptr;
}

std::optional<MenuProgress> MenuBot::ShownProgress() const {
    const MainMenuHandler* menu = Menu();
    if (!menu) {
        return std::nullopt;
    }
    const auto steps = NumberShown(menu->stars_Text);
    const auto followers = NumberShown(menu->popularity_Text);
    if (!steps || !followers) {
        return std::nullopt;
    }
    return MenuProgress{*steps, *followers};
}

engine::ui::Button* MenuBot::FindButton(const MainMenuHandler& menu, MenuButton button) const {
    const std::string name = ButtonName(button);
    for (engine::ui::Button* candidate :
         menu.gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
        if (candidate->gameObject().name == name) {
            return candidate;
        }
    }
    return nullptr;
}

bool MenuBot::Press(MenuButton button) const {
    const MainMenuHandler* menu = Menu();
    engine::ui::Button* target = menu ? FindButton(*menu, button) : nullptr;
    return target && target->Click();
}

// The menu fills its labels at its first frame, which runs before any per-frame update.
void MenuBot::Update() {
    MainMenuHandler* menu = Menu();
    if (!menu || menuReported.Get() == menu) {
        return;
    }
    menuReported = menu;
    ++visits;
    if (const auto shown = ShownProgress()) {
        engine::Log::Info("bot: main menu shows " + std::to_string(shown->steps) + " steps and " +
                          std::to_string(shown->followers) + " followers");
    } else {
        engine::Log::Warning("bot: main menu shows no readable steps and followers");
    }
}
