#pragma once
// The no-internet panel's behaviour. While it is up the game stands still (time scale 0) and
// the audio output is paused (each if so configured), and the banners are hidden; it reports
// "InternetPopup" "Show" when it comes and "Hide" when it goes (it goes only by being
// destroyed: InternetPanelManager::Hide(true)). Retry removes it once online; still offline it
// shows the toast "No Internet Connection!" on an English system and opens the network
// settings elsewhere (the toast again if they cannot be opened).

#include "engine/Component.h"

class NoInternetPanel : public engine::Component {
public:
    static constexpr const char* noInternetToast = "No Internet Connection!";
    static constexpr const char* audioHolder = "noInternet";

    bool PauseTimeScale = true;
    bool MuteAudioListner = true;

    void Panel_RetryBtn();
    void PauseBackground(bool value);
    void ShowToast();
    // Whether the settings opened.
    bool OpenWifiSettings();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool audioHeld = false;
};
