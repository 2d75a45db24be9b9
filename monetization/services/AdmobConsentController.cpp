#include "monetization/services/AdmobConsentController.h"

#include "engine/Engine.h"

namespace {

engine::PrefsStore& Prefs() {
    return engine::Engine::Current().Prefs();
}

bool Stored(const char* key, int absent) {
    return Prefs().GetInt(key, absent) == 1;
}

void Store(const char* key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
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

std::string AdmobConsentController::ConsentStatusName() {
    return isEurArea() ? "Obtained" : "NotRequired";
}

void AdmobConsentController::GatherConsent(bool /*debugConsent*/, bool /*targetUnderAge*/,
                                           Completion onComplete) {
    isLoading = true;
    if (onComplete) {
        onComplete(std::nullopt);
    }
    isLoading = false;
    SetCanInitializeAds(true);
}

engine::Routine AdmobConsentController::WaitForConsentForm() {
    while (isLoading) {
        co_await engine::NextFrame();
    }
}
