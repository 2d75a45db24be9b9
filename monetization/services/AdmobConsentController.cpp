/*
 * Runs a consent gathering as a chain of main-thread steps. GatherConsent requests the update,
 * OnConsentInfoUpdated either completes or requests the form, and OnConsentFormDismissed reads the
 * purposes before it completes. WaitForConsentForm runs beside the chain as a coroutine, shares
 * isLoading, timeout and duration with it, and calls Complete itself when time runs out. It has to
 * start after GatherConsent, because it ends at once while isLoading is false.
 */
#include "monetization/services/AdmobConsentController.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/TcfConsentRule.h"
#include "sdk/DefaultPreferences.h"

#include <cstdio>

namespace {

engine::PrefsStore& Prefs() {
    return engine::Engine::Current().Prefs();
}

sdk::ConsentSdk& Consent() {
    return engine::Engine::Current().Module<sdk::ConsentSdk>();
}

// Only a stored 1 reads as true. `absent` is the number assumed for a missing key, so passing 1
// makes a switch default to true and 0 to false.
bool Stored(const char* key, int absent) {
    return Prefs().GetInt(key, absent) == 1;
}

void Store(const char* key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
}

// %g drops trailing zeros, so 10.0f becomes "10", where std::to_string would give "10.000000".
std::string PlainNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

bool AdmobConsentController::CanInitializeAds() const {
    return Stored(initializeAdsKey, 0);
}

void AdmobConsentController::SetCanInitializeAds(bool value) {
    Store(initializeAdsKey, value);
}

bool AdmobConsentController::isPersonalized() {
    return Stored(personalizedKey, 1);
}

void AdmobConsentController::SetIsPersonalized(bool value) {
    Store(personalizedKey, value);
}

bool AdmobConsentController::isEurArea() {
    return Stored(eurAreaKey, 0);
}

void AdmobConsentController::SetIsEurArea(bool value) {
    Store(eurAreaKey, value);
}

bool AdmobConsentController::PrivacyOptionsRequired() {
    return Consent().PrivacyOptionsRequirement() == sdk::PrivacyOptionsRequirementStatus::Required;
}

std::string AdmobConsentController::ConsentStatusName() {
    return sdk::ConsentInformationStatusName(Consent().ConsentStatus());
}

// Gathering.

sdk::ConsentSdk::Done AdmobConsentController::OnMainThread(
    std::function<void(AdmobConsentController&, const std::optional<std::string>&)> step) {
    // The closure holds a handle instead of `this`, because the SDK may answer after the
    // controller is gone. The handle is resolved inside the queued step, on the main thread, right
    // before use. `error` is captured by value since the queued step runs after the SDK's call has
    // returned.
    return [self = engine::Handle<AdmobConsentController>(this),
            step = std::move(step)](const std::optional<std::string>& error) {
        ThreadDispatcher::Enqueue([self, step, error] {
            if (AdmobConsentController* live = self.Get()) {
                step(*live, error);
            }
        });
    };
}

void AdmobConsentController::GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete) {
    // The callback and isLoading are set before the request goes out, so even an immediate answer
    // finds both in place.
    m_OnComplete = std::move(onComplete);
    isLoading = true;
    Consent().RequestConsentInfoUpdate(
        GetRequestParameters(debugConsent, targetUnderAge),
        OnMainThread([](AdmobConsentController& self, const std::optional<std::string>& error) {
            self.OnConsentInfoUpdated(error);
        }));
}

void AdmobConsentController::Complete(const std::optional<std::string>& message) {
    // The callback runs first, so code inside it still sees isLoading true and CanInitializeAds as
    // it was stored before. m_OnComplete is kept afterwards, so an answer that follows a time-out
    // calls it a second time.
    if (m_OnComplete) {
        m_OnComplete(message);
    }
    isLoading = false;
    SetCanInitializeAds(true);
}

void AdmobConsentController::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Complete("Consent UpdateError : " + *error);
        return;
    }
    // Ads may already be requested, so no form is shown and the two personalisation switches stay
    // as they were stored.
    if (Consent().CanRequestAds()) {
        Complete(std::nullopt);
        return;
    }
    // WaitForConsentForm reads both values on its next pass. If the update took 4 s, the form
    // still gets its full 10 s and not the remaining 1 s of the first limit.
    timeout = 0.0f;
    duration = formSeconds;
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->SetAppOpenAutoShow(false);
    }
    Consent().LoadAndShowConsentFormIfRequired(
        OnMainThread([](AdmobConsentController& self, const std::optional<std::string>& formError) {
            self.OnConsentFormDismissed(formError);
        }));
}

void AdmobConsentController::OnConsentFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        Complete("Consent ShowError : " + *error);
        return;
    }
    // The switches are stored before Complete runs the caller's callback, so the callback already
    // reads the new values.
    CheckPurposeConsent();
    Complete(std::nullopt);
}

engine::Routine AdmobConsentController::WaitForConsentForm() {
    while (isLoading) {
        // Unscaled time keeps counting when the game's time scale is zero. The limit itself still
        // waits: with a duration of 5 s and frames of 0.5 s, the pass that reaches 5.0 yields once
        // more and the one that reaches 5.5 times out.
        timeout = timeout + engine::Time::unscaledDeltaTime();
        if (timeout <= duration) {
            co_await engine::NextFrame();
            continue;
        }
        SetIsEurArea(false);
        SetIsPersonalized(false);
        Complete("Consent Timeout : Failed to get consent info within " + PlainNumber(duration) +
                 " seconds.");
        co_return;
    }
}

sdk::ConsentRequestParameters AdmobConsentController::GetRequestParameters(bool debugConsent,
                                                                           bool targetUnderAge) const {
    sdk::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = targetUnderAge;
    // Without debugConsent the settings keep their default, so the test geography and test device
    // stay out of ordinary requests.
    if (debugConsent) {
        parameters.debugSettings = GetDebugSettings();
    }
    return parameters;
}

sdk::ConsentDebugSettings AdmobConsentController::GetDebugSettings() const {
    return {sdk::DebugGeography::EEA, {TestDeviceID}};
}

// The purpose check.

void AdmobConsentController::CheckPurposeConsent() {
    TcfConsent consent;
    // The lambda fills `consent` by reference and the lines below use it at once, so Read has to
    // call it before returning.
    engine::Engine::Current().Module<sdk::DefaultPreferences>().Read(
        [&](const engine::PrefsStore& store) { consent = TcfConsentRule::Evaluate(store); });
    MonetizationLogger::Log("PurposeConsents = " + consent.purposeConsents +
                            ", gdprApplies = " + std::to_string(consent.gdprApplies));
    SetIsEurArea(consent.isEurArea);
    SetIsPersonalized(consent.isPersonalized);
}

bool AdmobConsentController::CompareStringWithChars(const std::string& consent, const std::string& aquired) {
    return TcfConsentRule::CompareStringWithChars(consent, aquired);
}

// Privacy options.

void AdmobConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    Consent().ShowPrivacyOptionsForm(
        OnMainThread([onComplete = std::move(onComplete)](AdmobConsentController&,
                                                          const std::optional<std::string>& error) {
            // An error leaves the stored switches alone, and the caller hears of either result. If
            // the controller is destroyed before the answer arrives, OnMainThread drops the step
            // and onComplete does not run.
            if (!error) {
                CheckPurposeConsent();
            }
            if (onComplete) {
                onComplete(error);
            }
        }));
}
