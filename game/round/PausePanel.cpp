/*
 * Builds the pause popup and runs it, holding the application and the audio paused while it is
 * shown. Open takes both holds and Release gives them back; Resume, Home and OnDestroy all go
 * through Release. The shown flag records whether the holds are taken, which keeps them paired.
 * The back key enters through OnBackKey, which finds the live panel by its static instance.
 */
#include "game/round/PausePanel.h"

#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/ui/UiParts.h"

namespace {

using engine::SetShown;
using engine::WhileAlive;

// Only these four phases allow a pause; a phase added later is refused until it is listed here.
bool RoundMayPause(RoundPhase phase) {
    switch (phase) {
    case RoundPhase::WaitingForStart:
    case RoundPhase::Spinning:
    case RoundPhase::ResultShown:
    case RoundPhase::Play:
        return true;
    default:
        return false;
    }
}

} // namespace

PausePanel& PausePanel::Build(engine::Engine& engine, const engine::JsonField& data) {
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "PausePanel", data);
    auto& pause = canvas.AddComponent<PausePanel>();
    engine::GameObject& backdrop = uiparts::AddImage(canvas, "Backdrop", data.Get("backdrop")).gameObject();
    engine::GameObject& popup = uiparts::AddPicture(backdrop, "Popup", data.Get("popup")).gameObject();
    uiparts::AddText(popup, "Title", data.Get("title"));
    uiparts::AddText(popup, "MusicLabel", data.Get("musicLabel"));
    // The "on" button is the one visible while music plays, so pressing it turns the music off;
    // the "off" button does the reverse, and the sound pair works the same way.
    pause.musicOnButton =
        &uiparts::AddButton(popup, "MusicOnButton", data.Get("musicOn"),
                            WhileAlive(pause, [](PausePanel& live) { live.SetMusic(false); }))
             .gameObject();
    pause.musicOffButton =
        &uiparts::AddButton(popup, "MusicOffButton", data.Get("musicOff"),
                            WhileAlive(pause, [](PausePanel& live) { live.SetMusic(true); }))
             .gameObject();
    uiparts::AddText(popup, "SfxLabel", data.Get("sfxLabel"));
    pause.sfxOnButton = &uiparts::AddButton(popup, "SfxOnButton", data.Get("sfxOn"),
                                            WhileAlive(pause, [](PausePanel& live) { live.SetSound(false); }))
                             .gameObject();
    pause.sfxOffButton = &uiparts::AddButton(popup, "SfxOffButton", data.Get("sfxOff"),
                                             WhileAlive(pause, [](PausePanel& live) { live.SetSound(true); }))
                              .gameObject();
    uiparts::AddButton(popup, "ResumeButton", data.Get("resumeButton"),
                       WhileAlive(pause, &PausePanel::Resume))
        .isBack = true;
    uiparts::AddButton(popup, "HomeButton", data.Get("homeButton"), WhileAlive(pause, &PausePanel::Home));
    pause.panel = &backdrop;
    backdrop.SetActive(false);
    engine::WiringCheck("PausePanel", "PausePanel::Build")
        .Field("panel", pause.panel)
        .Field("musicOnButton", pause.musicOnButton)
        .Field("musicOffButton", pause.musicOffButton)
        .Field("sfxOnButton", pause.sfxOnButton)
        .Field("sfxOffButton", pause.sfxOffButton);
    return pause;
}

// An open pause popup takes the key first, then the topmost back button, and only if none was
// pressed does the key open the pause. Trying Open earlier would put the pause over a popup that
// should have closed.
void PausePanel::OnBackKey(const std::function<bool()>& pressTopmostBack) {
    PausePanel* pause = instance.Get();
    if (pause && pause->IsShown()) {
        pause->Resume();
        return;
    }
    if (pressTopmostBack()) {
        return;
    }
    if (pause) {
        pause->Open();
    }
}

void PausePanel::Awake() {
    // The newest panel takes over the instance, even if an older one is still live.
    instance = this;
}

// A panel destroyed while shown would otherwise leave the application and audio held with nobody
// to release them.
void PausePanel::OnDestroy() {
    Release();
}

// A time scale of 0 means something else has stopped play, such as a tutorial popup, and an
// application pause already held also refuses this one.
bool PausePanel::CanOpen() const {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    return !shown && round && RoundMayPause(round->Phase()) && engine::Time::timeScale() != 0.0f &&
           !GetEngine().IsApplicationPauseHeld();
}

bool PausePanel::Open() {
    if (!CanOpen()) {
        return false;
    }
    shown = true;
    GetEngine().HoldApplicationPause(holder);
    GetEngine().Module<engine::AudioSystem>().HoldPause(holder);
    // The toggles are set before the panel appears, because the mute state may have changed since
    // it was last open.
    ShowToggles();
    SetShown(panel, true);
    return true;
}

void PausePanel::Resume() {
    Release();
}

// Releases before calling the HUD, so its home handler runs with the application and audio no
// longer held by this panel. A press while the panel is closed does nothing.
void PausePanel::Home() {
    if (!shown) {
        return;
    }
    Release();
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->OnClick_HomeButton();
    }
}

void PausePanel::SetMusic(bool on) {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->MuteUnmuteMusicSource(on);
    }
    // The buttons are redrawn from the audio source's mute state, not from the requested value, so
    // without an AudioManager a press changes nothing on screen.
    ShowToggles();
}

void PausePanel::SetSound(bool on) {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->MuteUnmuteSFXSource(on);
    }
    ShowToggles();
}

// Does nothing unless shown, so calling it twice, or destroying a panel that was never opened,
// cannot release a hold that was not taken. Both releases name the same holder that Open used.
void PausePanel::Release() {
    if (!shown) {
        return;
    }
    shown = false;
    SetShown(panel, false);
    GetEngine().ReleaseApplicationPause(holder);
    GetEngine().Module<engine::AudioSystem>().ReleasePause(holder);
}

void PausePanel::ShowToggles() {
    const AudioManager* audio = AudioManager::Instance.Get();
    const engine::AudioSource* music = audio ? audio->MusicSource.Get() : nullptr;
    const engine::AudioSource* sfx = audio ? audio->SFXSource.Get() : nullptr;
    // A missing manager or source counts as on, so exactly one button of each pair is shown in
    // every case.
    const bool musicOn = !music || !music->mute;
    const bool sfxOn = !sfx || !sfx->mute;
    SetShown(musicOnButton, musicOn);
    SetShown(musicOffButton, !musicOn);
    SetShown(sfxOnButton, sfxOn);
    SetShown(sfxOffButton, !sfxOn);
}
