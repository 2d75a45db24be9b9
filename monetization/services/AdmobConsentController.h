#pragma once
// Consent gathering over the consent SDK, and the three stored switches it leaves for the ads
// layer (engine preference store, 1 = true):
//
//   "UMP_initializeAds"   CanInitializeAds: a gathering has completed (in this or an earlier run)
//   "UMP_isPersonalized"  isPersonalized: ads may be personalised (absent reads true)
//   "UMP_isEurArea"       isEurArea: the consent rules of the European area apply
//
// GatherConsent asks the SDK for an update of the consent information and, where the user must
// still answer, shows the consent form; the personalisation switches then come from the TCF
// strings the SDK wrote (TcfConsentRule). Every completion (success, error or time-out) runs the
// completion chain: the caller's callback, then the controller's own step, which ends the
// gathering and stores CanInitializeAds. WaitForConsentForm bounds the wait on real time: 5 s
// for the update, 10 s counted afresh once the form is requested; a time-out stores both
// personalisation switches false. An answer that comes after a time-out still runs the chain.
//
// The SDK calls back on its own thread; the steps that store switches or touch the facade run on
// the main thread, handed over through ThreadDispatcher. isLoading, timeout and duration are
// shared with those callbacks, so they are atomic.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "sdk/ConsentSdk.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>

class AdmobConsentController : public engine::Component {
public:
    static constexpr const char* initializeAdsKey = "UMP_initializeAds";
    static constexpr const char* personalizedKey = "UMP_isPersonalized";
    static constexpr const char* eurAreaKey = "UMP_isEurArea";
    static constexpr float updateSeconds = 5.0f;
    static constexpr float formSeconds = 10.0f;

    // The completion receives an error text, or nothing on success.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    // The hashed identifier of the test device of debug requests (set per build).
    std::string TestDeviceID = "6F1C4B9E2D7A05C38E4F91B2A6D0C7E5_";
    std::atomic<float> timeout{0.0f};
    std::atomic<float> duration{updateSeconds};
    std::atomic<bool> isLoading{false};

    [[nodiscard]] bool CanInitializeAds() const;
    void SetCanInitializeAds(bool value);
    [[nodiscard]] static bool isPersonalized();
    static void SetIsPersonalized(bool value);
    [[nodiscard]] static bool isEurArea();
    static void SetIsEurArea(bool value);
    [[nodiscard]] static bool PrivacyOptionsRequired();

    // The consent SDK's status name: "Unknown", "NotRequired", "Required" or "Obtained".
    [[nodiscard]] static std::string ConsentStatusName();

    void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);
    // Ends when the gathering has completed or timed out.
    engine::Routine WaitForConsentForm();
    [[nodiscard]] sdk::ConsentRequestParameters GetRequestParameters(bool debugConsent,
                                                                     bool targetUnderAge) const;
    [[nodiscard]] sdk::ConsentDebugSettings GetDebugSettings() const;
    // Stores isEurArea and isPersonalized from the TCF strings of the default preferences.
    static void CheckPurposeConsent();
    [[nodiscard]] static bool CompareStringWithChars(const std::string& consent, const std::string& aquired);
    // Opens the privacy options; `onComplete` runs on the main thread.
    void ShowPrivacyOptionsForm(Completion onComplete);

private:
    // Main thread, handed over from the SDK's callbacks.
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormDismissed(const std::optional<std::string>& error);
    void Complete(const std::optional<std::string>& message);
    // `step` on the main thread while this controller lives.
    [[nodiscard]] sdk::ConsentSdk::Done
    OnMainThread(std::function<void(AdmobConsentController&, const std::optional<std::string>&)> step);

    Completion m_OnComplete;
};
