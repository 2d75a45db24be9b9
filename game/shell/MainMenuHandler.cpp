/*
 * Connects the menu's buttons and labels to the saved record, the audio manager, the ads facade
 * and the loading screen. Start brings the view in line with the state those keep and asks for the
 * menu's ads; after that, button presses drive the code. The managers are looked up at each use
 * and a missing one is skipped, so the menu can run without sound or ads. The follower reward
 * comes back later through a callback, which changes the record, refreshes the label and saves.
 */
#include "game/shell/MainMenuHandler.h"

#include "audio/AudioManager.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingHandler.h"
#include "game/shell/SaturatingAdd.h"
#include "monetization/ads/AdsManager.h"

#include <limits>

namespace {

constexpr const char* gameplaySceneName = "Gameplay";
constexpr int gameplayLoadingSeconds = 4;

void SetNumber(const engine::Handle<engine::ui::Text>& label, std::int32_t value) {
    if (engine::ui::Text* text = label.Get()) {
        text->text = std::to_string(value);
    }
}

// Reading the record loads it if needed. at() throws when the slot is missing; the loader pads
// playerDetails to five entries, so index 4 exists after a load.
PlayerDetail& PlayerProgress() {
    return GameData::Instance().playerDetails.at(MainMenuHandler::playerDetailIndex);
}

// A stored count near the top of the range stays there rather than wrapping negative.
std::int32_t AddFollowers(std::int32_t followers) {
    return SaturatingAdd(followers, MainMenuHandler::followersPerReward);
}

} // namespace

void MainMenuHandler::Start() {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayMusic(ClipType::MainMenuBackground, 1.0f, false);
    }
    ShowTogglesAsTheChannelsAre();
    ShowProgress();
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowBanner();
    }
    RequestInterstitial("MainMenu_Start");
    if (GameManager* manager = GameManager::instance.Get(); manager && manager->fromGameplay) {
        // Cleared before the request, so one return from a round gives one extra interstitial
        // request, not one at each later menu visit.
        manager->fromGameplay = false;
        RequestInterstitial("MainMenu_FromGamePlay");
    }
}

void MainMenuHandler::ShowProgress() const {
    const PlayerDetail& progress = PlayerProgress();
    SetNumber(stars_Text, progress.stepsCovered);
    SetNumber(popularity_Text, progress.popularityEarned);
}

// The audio manager outlives the menu and keeps its channels' mute states, so a later visit
// shows the pair as the player left it.
void MainMenuHandler::ShowTogglesAsTheChannelsAre() const {
    const AudioManager* audio = AudioManager::Instance.Get();
    if (!audio) {
        return;
    }
    // A missing source leaves its pair of buttons as the scene builder set them: "on" shown, "off"
    // hidden.
    if (const engine::AudioSource* music = audio->MusicSource.Get()) {
        engine::SetShown(musicOnButton, !music->mute);
        engine::SetShown(musicOffButton, music->mute);
    }
    if (const engine::AudioSource* sfx = audio->SFXSource.Get()) {
        engine::SetShown(sfxOnButton, !sfx->mute);
        engine::SetShown(sfxOffButton, sfx->mute);
    }
}

// The ads facade decides whether a request shows an ad; the log keeps the menu's requests.
void MainMenuHandler::RequestInterstitial(const std::string& placement) {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        return;
    }
    engine::Log::Info("Main menu asks for an interstitial: " + placement);
    ads->ShowInterstitial(placement);
}

// The mode index is ignored. The click is played even when no loading handler exists, in which
// case no scene change starts.
void MainMenuHandler::OnClick_StartButton(int /*modeIndex*/) {
    if (LoadingHandler* loading = LoadingHandler::instance.Get()) {
        loading->ChangeScene(gameplaySceneName, gameplayLoadingSeconds);
    }
    PlayButtonClick();
}

void MainMenuHandler::OnClick_SettingsButton() {
    engine::SetShown(settingsPanel, true);
    PlayButtonClick();
}

void MainMenuHandler::OnBack_SettingsButton() {
    engine::SetShown(settingsPanel, false);
    PlayButtonClick();
}

// The facade pushes the next app-open ad back before the browser takes the player away.
void MainMenuHandler::Settings_PolicyBtn() {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ExtendAppOpenTime();
        ads->VisitPrivacyPolicy();
    }
    PlayButtonClick();
}

// The value is the wanted state, not the present one: a press on the shown "on" button passes
// false, which hides it and shows the "off" button. The pair is switched even without an audio
// manager.
void MainMenuHandler::MuteUnmute_Music(bool value) {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->MuteUnmuteMusicSource(value);
    }
    engine::SetShown(musicOnButton, value);
    engine::SetShown(musicOffButton, !value);
}

void MainMenuHandler::MuteUnmute_SFX(bool value) {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->MuteUnmuteSFXSource(value);
    }
    engine::SetShown(sfxOnButton, value);
    engine::SetShown(sfxOffButton, !value);
}

void MainMenuHandler::OpenMoreFollowersPanel() {
    engine::SetShown(moreFollowersPanel, true);
}

void MainMenuHandler::CloseMoreFollowersPanel() {
    engine::SetShown(moreFollowersPanel, false);
}

void MainMenuHandler::GetMoreFollowers() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        return;
    }
    // The callback holds a handle, not this, because the menu may be destroyed before the reward
    // comes; the handle then yields null.
    engine::Handle<MainMenuHandler> self(this);
    engine::Log::Info("Main menu asks for a rewarded video: MainMenu_MoreFollowers");
    ads->ShowRewarded([self] { OnFollowersReward(self.Get()); }, "MainMenu_MoreFollowers");
}

// The followers are the player's even if the menu has gone by the time the reward arrives.
void MainMenuHandler::OnFollowersReward(MainMenuHandler* menu) {
    if (menu) {
        engine::SetShown(menu->moreFollowersPanel, false);
    }
    // The count is changed in the record through a reference, so Save writes the new value. From
    // 250 followers a reward gives 350.
    PlayerDetail& progress = PlayerProgress();
    progress.popularityEarned = AddFollowers(progress.popularityEarned);
    if (menu) {
        SetNumber(menu->popularity_Text, progress.popularityEarned);
    }
    GameData::Save();
}

void MainMenuHandler::PlayButtonClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySFXOneShot(ClipType::ButtonClick);
    }
}
