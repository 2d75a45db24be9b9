/*
 * Holds the game while the panel exists: Start pauses, hides banners and reports, and OnDestroy
 * undoes each in the same order. The retry button never destroys the panel itself but asks
 * InternetPanelManager, reached through AdsManager, to do so.
 */
#include "monetization/services/NoInternetPanel.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/audio/AudioSystem.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/MobileToast.h"
#include "sdk/NetworkSettings.h"
#include "sdk/StandInHost.h"
#include "sdk/SystemLanguage.h"

void NoInternetPanel::Start() {
    PauseBackground(true);
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->HideAllBanners();
    }
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "InternetPopup", "Show"});
}

void NoInternetPanel::OnDestroy() {
    PauseBackground(false);
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ResumeAllBanners();
    }
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "InternetPopup", "Hide"});
}

// Resuming sets the time scale to 1, not to whatever it was before the panel came.
void NoInternetPanel::PauseBackground(bool value) {
    if (PauseTimeScale) {
        engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    }
    // Acts only when the wanted state differs from audioHeld, so a repeated call neither takes a
    // second hold nor releases one that was not taken. The hold is under this panel's own name.
    if (MuteAudioListner && value != audioHeld) {
        auto& audio = GetEngine().Module<engine::AudioSystem>();
        if (value) {
            audio.HoldPause(audioHolder);
        } else {
            audio.ReleasePause(audioHolder);
        }
        audioHeld = value;
    }
}

void NoInternetPanel::Panel_RetryBtn() {
    if (!AdConstants::InternetAvailable()) {
        ShowToast();
        return;
    }
    // Hide also clears the manager's handle to the panel, which leaves it ready to show another
    // when the connection drops again.
    if (AdsManager* ads = AdsManager::Instance.Get(); ads && ads->InternetPanel) {
        ads->InternetPanel->Hide(true);
    }
}

void NoInternetPanel::ShowToast() {
    // The || stops at the first true side, so on an English system the settings are never opened;
    // elsewhere the toast appears only if opening fails.
    if (sdk::SystemLanguage::Name(GetEngine().Module<sdk::StandInHost>()) == "English" ||
        !OpenWifiSettings()) {
        MobileToast::Show(noInternetToast, false);
    }
}

bool NoInternetPanel::OpenWifiSettings() {
    return GetEngine().Module<sdk::NetworkSettings>().Open();
}
