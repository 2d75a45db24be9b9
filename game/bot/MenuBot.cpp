/*
 * Reads the main menu's two number labels and presses its buttons by object name for an automated
 * player. The lookups go through Menu(), which yields the handler only while the menu scene is
 * active, so elsewhere they answer null, false or nothing. Press() turns the enum value into a
 * name, searches the buttons for it and queues a click. Update() separately counts and logs each
 * newly met menu handler once.
 */
#include "game/bot/MenuBot.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/round/InstructionsManager.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/MainMenuSceneBuilder.h"

#include <charconv>
#include <string>

namespace {

// Parses the whole label as a decimal number and gives nothing for a null handle, an empty text,
// an overflow or extra characters, so callers can tell an unreadable label from a real zero.
std::optional<std::int32_t> NumberShown(const engine::Handle<engine::ui::Text>& label) {
    const engine::ui::Text* text = label.Get();
    if (!text) {
        return std::nullopt;
    }
    const std::string& shown = text->text;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "340"
    // gives 340, while "340k" stops before the k and is refused. A leading space or plus sign
    // fails at once.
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
    case MenuButton::CloseInstructions:
        return MainMenuSceneBuilder::instructionsCloseButtonName;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

} // namespace

MainMenuHandler* MenuBot::Menu() const {
    engine::Engine& engine = GetEngine();
    // Checked before the cached handle, so a handler met on an earlier visit is not returned while
    // another scene is active.
    if (engine.Scenes().GetActiveScene().name() != MainMenuSceneBuilder::sceneName) {
        return nullptr;
    }
    // The object search runs only while the handle is empty. The field is mutable because this
    // const lookup fills it.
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
    // One unreadable label discards the pair, so a caller does not get a half-filled result.
    if (!steps || !followers) {
        return std::nullopt;
    }
    return MenuProgress{*steps, *followers};
}

bool MenuBot::InstructionShown() const {
    const InstructionsManager* instructions = InstructionsManager::instance.Get();
    // PlayerBot uses the same manager during rounds, so the menu is required here as well.
    if (!Menu() || !instructions) {
        return false;
    }
    const auto shown = [](const engine::Handle<engine::GameObject>& popup) {
        return popup && popup->activeInHierarchy();
    };
    return shown(instructions->playGameInstructions) || shown(instructions->starsInstructions);
}

// Buttons of the same name (the instruction popups' close buttons) are told apart by which of
// them can be pressed now.
engine::ui::Button* MenuBot::FindButton(MenuButton button) const {
    const std::string name = ButtonName(button);
    engine::ui::Button* found = nullptr;
    for (engine::ui::Button* candidate : GetEngine().FindObjectsOfType<engine::ui::Button>(true)) {
        if (candidate->gameObject().name != name) {
            continue;
        }
        if (candidate->IsInteractable()) {
            return candidate;
        }
        // Keeps the first name match as a fallback, so the result can be a button that is not
        // interactable, or null when no name matches.
        found = found ? found : candidate;
    }
    return found;
}

bool MenuBot::Press(MenuButton button) const {
    engine::ui::Button* target = MenuShown() ? FindButton(button) : nullptr;
    return target && engine::ui::QueueClick(GetEngine(), *target);
}

// The menu fills its labels at its first frame, which runs before any per-frame update.
void MenuBot::Update() {
    MainMenuHandler* menu = Menu();
    // Later frames with the same handler stop here; a different handler object starts the next
    // visit.
    if (!menu || menuReported.Get() == menu) {
        return;
    }
    menuReported = menu;
    // The visit counts even when the labels cannot be read; only the log line differs.
    ++visits;
    if (const auto shown = ShownProgress()) {
        engine::Log::Report("bot: main menu shows " + std::to_string(shown->steps) + " steps and " +
                            std::to_string(shown->followers) + " followers");
    } else {
        engine::Log::Report("bot: main menu shows no readable steps and followers");
    }
}
