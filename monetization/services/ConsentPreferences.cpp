/*
 * Ties the settings button and loading panel to the consent controller that AdsManager holds.
 * Opening the form passes a completion that is queued to the main thread, where the panel is
 * hidden, the button re-evaluated and, without an error, the consent applied.
 */
#include "monetization/services/ConsentPreferences.h"

#include "engine/GameObject.h"
#include "engine/LiveCalls.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AdmobConsentController.h"
#include "monetization/services/MonetizationLogger.h"

void ConsentPreferences::Start() {
    SetActiveBtn();
}

void ConsentPreferences::SetActiveBtn() {
    engine::SetShown(SettingsBtn, AdmobConsentController::PrivacyOptionsRequired());
}

void ConsentPreferences::OpenSettings() {
    AdsManager* ads = AdsManager::Instance.Get();
    AdmobConsentController* consent = ads ? ads->ConsentSettings.Get() : nullptr;
    // Checked before the loading panel is shown, since without a controller no completion would
    // come to hide it.
    if (!consent) {
        return;
    }
    engine::SetShown(LoadingPanel, true);
    consent->ShowPrivacyOptionsForm(
        [self = engine::Handle<ConsentPreferences>(this)](const std::optional<std::string>& error) {
            // The completion may come in the SDK's callback context: the work waits for the main thread.
            ThreadDispatcher::Enqueue([self, error] {
                // The screen may be gone by the time the form closes, so the handle is resolved
                // only when the queued work runs.
                if (ConsentPreferences* live = self.Get()) {
                    live->OnPrivacyOptionsClosed(error);
                }
            });
        });
}

void ConsentPreferences::OnPrivacyOptionsClosed(const std::optional<std::string>& error) {
    engine::SetShown(LoadingPanel, false);
    SetActiveBtn();
    if (error) {
        MonetizationLogger::LogError("Failed to show privacy options with error : " + *error);
        return;
    }
    AdsManager::ApplyConsentSettings();
}
