#pragma once
// Stand-in for the consent SDK ("consent" in the config and the traffic log).
//
// Contract
//   Implemented (each call and event a "consent" traffic line):
//     RequestConsentInfoUpdate(parameters, done)
//         call "requestConsentInfoUpdate" {tagForUnderAgeOfConsent, debugGeography,
//         testDeviceHashedIds}; `consent.updateSeconds` later, on the stand-in thread, event
//         "consentInfoUpdated" {status} and done(no error), or with `consent.updateError` set
//         event "consentInfoUpdateFailed" {error} and done(that text). The user's geography is
//         `consent.region`, unless debug settings name "EEA" or "NotEEA". Outside the European
//         area the status is "NotRequired" and "IABTCF_gdprApplies" = 0 is written; inside it is
//         "Obtained" once an answer was stored (in this or an earlier run), else "Required".
//     CanRequestAds()               the status is "Obtained" or "NotRequired".
//     LoadAndShowConsentFormIfRequired(done)
//         call "loadAndShowConsentForm"; while the status is not "Required" done(no error) at
//         once (on the stand-in thread). Otherwise the form opens (event "consentFormShown"),
//         or with `consent.formError` set event "consentFormFailed" {error} and done(that text).
//     ShowPrivacyOptionsForm(done)  call "showPrivacyOptionsForm"; the same form, whatever the
//                                   status (or the form error).
//     PrivacyOptionsRequirement()   `consent.privacyOptions`; "auto": "Unknown" before the first
//                                   update, then "Required" in the European area, else
//                                   "NotRequired".
//     ConsentStatus()               "Unknown" before the first update, then as above. What an
//                                   earlier run learnt ("IABTCF_gdprApplies" stored) counts as an
//                                   update already made.
//   The form lists the ten TCF purposes by name. Its answer is a purpose string of ten "0"/"1"
//   characters: the SDK writes "IABTCF_gdprApplies" (1 in the European area) and "IABTCF_PurposeConsents"
//   into the application's default preferences (DefaultPreferences), the status becomes "Obtained", event
//   "consentFormDismissed" {purposeConsents}, and the form's done(no error) runs on the stand-in
//   thread. Who answers: headless (and with the automatic viewer) the configured
//   `consent.answer`, `consent.answerSeconds` after the form opened ("none": nobody ever
//   answers); in the window a person, through Answer() (ShowingForm() tells what to draw).
//   `consent.silent`: the SDK never calls back at all, so the caller's time-outs run.
//   Callbacks run on the stand-in thread; the caller hands them to the main thread.
//   Not implemented: vendor consents, the TC string itself, form loading separate from showing.

#include "engine/EngineModule.h"
#include "sdk/ConfigRule.h"
#include "sdk/ConsentForm.h"

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class StandInHost;
class DefaultPreferences;

enum class ConsentInformationStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class DebugGeography { Disabled, EEA, NotEEA };

[[nodiscard]] const char* ConsentInformationStatusName(ConsentInformationStatus status);
[[nodiscard]] const char* PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus status);
[[nodiscard]] const char* DebugGeographyName(DebugGeography geography);

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

enum class FormViewer { Automatic, Person };

class ConsentSdk : public engine::EngineModule {
public:
    // Receives the error's message, or nothing on success.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    static constexpr std::size_t purposeCount = 10;
    // The TCF purposes, in their order in the purpose string.
    static const std::array<std::string_view, purposeCount>& PurposeNames();

    explicit ConsentSdk(engine::Engine& engine);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done);
    [[nodiscard]] bool CanRequestAds() const;
    void LoadAndShowConsentFormIfRequired(Done done);
    void ShowPrivacyOptionsForm(Done done);
    [[nodiscard]] PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const;
    [[nodiscard]] ConsentInformationStatus ConsentStatus() const;

    void SetViewer(FormViewer viewer);
    // The form is open (for whoever draws it).
    [[nodiscard]] bool ShowingForm() const;
    // The person's answer to the open form: ten "0"/"1" characters. Ignored when no form is open
    // or the text is not such a string.
    void Answer(const std::string& purposeConsents);
    // The open form's state, for whoever draws it; nothing while no form is open.
    [[nodiscard]] std::optional<ConsentForm> Form() const;
    // The person presses an item of the open form (ConsentForm's numbering), or the focused one;
    // an answer closes the form as Answer does.
    void PressFormItem(int item);
    void PressFocusedFormItem();
    void MoveFormFocus(int delta);

    // "accept-all", "reject-all" or a purpose string as the purpose string to store.
    [[nodiscard]] static std::optional<std::string> PurposeStringOf(const std::string& answer);

    [[nodiscard]] static ConfigKey ConfigSection();

private:
    void OpenForm(Done done);
    void Finish(const std::string& purposeConsents);
    [[nodiscard]] bool Silent() const;
    [[nodiscard]] std::string Setting(const char* key) const;

    StandInHost& host;
    DefaultPreferences& preferences;
    mutable std::mutex mutex;
    bool updated = false;
    bool eea = false;
    FormViewer viewer = FormViewer::Automatic;
    std::optional<Done> formDone; // the open form's callback
    ConsentForm form;             // the open form's ticks and focus
    int formsOpened = 0;          // so an automatic answer answers its own form only
};

} // namespace sdk
