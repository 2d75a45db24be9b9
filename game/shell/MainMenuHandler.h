#pragma once
// Runs the main menu: the menu music, the player's saved progress (road-rank steps shown as
// stars, and followers), the menu's ads, the play button, the settings panel with its music
// and sound toggles and privacy-policy button, and the offer of 100 followers for a rewarded
// video. Every operation but the first frame is bound to a button of the menu.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "game/shell/ModeTransform.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class MainMenuHandler : public engine::Component {
public:
    // The player's entry in the saved record's playerDetails.
    static constexpr std::size_t playerDetailIndex = 4;
    static constexpr std::int32_t followersPerReward = 100;

    engine::Handle<engine::GameObject> mainMenuPanel;
    engine::Handle<engine::GameObject> settingsPanel;
    engine::Handle<engine::GameObject> moreFollowersPanel;
    engine::Handle<engine::ui::Text> stars_Text;      // steps covered
    engine::Handle<engine::ui::Text> popularity_Text; // followers
    std::vector<ModeTransform> modeTransforms;        // the modes and their level markers (layout only)
    // The toggle pairs: the "on" one is shown while the channel plays aloud.
    engine::Handle<engine::GameObject> musicOnButton;
    engine::Handle<engine::GameObject> musicOffButton;
    engine::Handle<engine::GameObject> sfxOnButton;
    engine::Handle<engine::GameObject> sfxOffButton;

    // Starts a round behind the loading bar; every mode plays the same round.
    void OnClick_StartButton(int modeIndex);
    void OnClick_SettingsButton();
    void OnBack_SettingsButton();
    void Settings_PolicyBtn();
    // true means sound on.
    void MuteUnmute_Music(bool value);
    void MuteUnmute_SFX(bool value);
    void OpenMoreFollowersPanel();
    void CloseMoreFollowersPanel();
    // Asks for a rewarded video; only an earned reward adds the followers.
    void GetMoreFollowers();

protected:
    void Start() override;

private:
    void ShowProgress() const;
    void ShowTogglesAsTheChannelsAre() const;
    static void RequestInterstitial(const std::string& placement);
    static void OnFollowersReward(MainMenuHandler* menu);
    static void PlayButtonClick();
};
