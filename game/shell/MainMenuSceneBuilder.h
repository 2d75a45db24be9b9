#pragma once
// The "MainMenu" scene: its camera and the menu canvas with the MainMenuHandler, the saved
// progress, one card per game mode, the settings panel and the more-followers offer, and over
// it the one-time instruction popups with their InstructionsManager. Every
// button is bound to its handler here, so the window, the bot and the tests press the same
// buttons. Scene data: content/shell/mainmenu.json.

#include <string>

namespace engine {
class Engine;
class Scene;
} // namespace engine

class MainMenuSceneBuilder {
public:
    static constexpr const char* sceneName = "MainMenu";
    static constexpr const char* contentFile = "shell/mainmenu.json";

    // Names of the menu's button objects, for whoever presses them without a pointer.
    static constexpr const char* moreFollowersButtonName = "MoreFollowersButton";
    static constexpr const char* settingsButtonName = "SettingsButton";
    static constexpr const char* settingsBackButtonName = "SettingsBackButton";
    static constexpr const char* policyButtonName = "PolicyButton";
    static constexpr const char* privacyOptionsButtonName = "PrivacyOptionsButton";
    static constexpr const char* musicOnButtonName = "MusicOnButton";
    static constexpr const char* musicOffButtonName = "MusicOffButton";
    static constexpr const char* sfxOnButtonName = "SfxOnButton";
    static constexpr const char* sfxOffButtonName = "SfxOffButton";
    static constexpr const char* getFollowersButtonName = "GetFollowersButton";
    static constexpr const char* closeFollowersButtonName = "CloseFollowersButton";
    static constexpr const char* instructionsCloseButtonName = "InstructionsCloseButton"; // on each popup
    // The play button of mode `modeIndex`.
    [[nodiscard]] static std::string PlayButtonName(int modeIndex);

    static void Build(engine::Engine& engine, engine::Scene& scene);
};
