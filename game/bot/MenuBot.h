#pragma once
// The headless player in the main menu: while the "MainMenu" scene runs it reads the steps and
// followers the menu shows and presses the menu's buttons, only through Button::Click(), as
// the window's pointer does. It logs once per visit what the menu shows:
//     bot: main menu shows 12 steps and 340 followers
//
// Put it on the bot's object, which survives scene loads, so it sees every visit:
//     auto& menuBot = botObject.AddComponent<MenuBot>();
//     if (menuBot.MenuShown()) { menuBot.Press(MenuButton::Play); }

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <optional>

class MainMenuHandler;

namespace engine::ui {
class Button;
}

// The menu's buttons by what pressing them does.
enum class MenuButton {
    Play, // the first mode's play button
    OpenSettings,
    CloseSettings,
    PrivacyPolicy,
    MuteMusic,
    UnmuteMusic,
    MuteSound,
    UnmuteSound,
    OpenFollowersOffer,
    WatchVideoForFollowers,
    CloseFollowersOffer,
    CloseInstructions, // the close button of the instruction popup on screen
};

struct MenuProgress {
    std::int32_t steps = 0;
    std::int32_t followers = 0;

    bool operator==(const MenuProgress&) const = default;
};

class MenuBot : public engine::Component {
public:
    // The "MainMenu" scene is the active one and its menu runs.
    [[nodiscard]] bool MenuShown() const;
    // What the menu's labels show; nothing while no menu is shown or a label holds no number.
    [[nodiscard]] std::optional<MenuProgress> ShownProgress() const;
    // One of the menu's one-time instruction popups covers the menu.
    [[nodiscard]] bool InstructionShown() const;
    // Presses the button; false when no menu is shown or the button is hidden or not interactable.
    bool Press(MenuButton button) const;
    // Main menu visits seen so far.
    [[nodiscard]] int Visits() const { return visits; }

protected:
    void Update() override;

private:
    [[nodiscard]] MainMenuHandler* Menu() const;
    [[nodiscard]] engine::ui::Button* FindButton(MenuButton button) const;

    mutable engine::Handle<MainMenuHandler> menuSeen; // the menu of the current visit
    engine::Handle<MainMenuHandler> menuReported;
    int visits = 0;
};
