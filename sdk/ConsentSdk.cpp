/*
 * Simulates a consent flow: an update settles whether the user counts as in the EEA, a form
 * collects the purposes, and the result is stored in the preferences. Callbacks are raised from
 * work scheduled on the host, not inside the caller's own call. The status is derived on demand
 * from the updated and eea flags plus the stored purpose string. A form is open exactly while
 * formDone holds a value; both the automatic answer and a person's answer end in Finish, which
 * empties it. The mutex guards this state and is released before callbacks run.
 */
#include "sdk/ConsentSdk.h"

#include "engine/Engine.h"
#include "sdk/DefaultPreferences.h"
#include "sdk/StandInHost.h"

#include <algorithm>

namespace sdk {
namespace {

constexpr const char* gdprAppliesKey = "IABTCF_gdprApplies";
constexpr const char* purposeConsentsKey = "IABTCF_PurposeConsents";

// Exactly ten characters, each 0 or 1; an empty text therefore fails on its length.
bool IsPurposeString(const std::string& text) {
    return text.size() == ConsentSdk::purposeCount &&
           std::ranges::all_of(text, [](char c) { return c == '0' || c == '1'; });
}

// Callers may pass an empty callback, and calling an empty std::function would throw.
void Raise(const ConsentSdk::Done& done, const std::optional<std::string>& error) {
    if (done) {
        done(error);
    }
}

} // namespace

const char* ConsentInformationStatusName(ConsentInformationStatus status) {
    switch (status) {
    case ConsentInformationStatus::NotRequired:
        return "NotRequired";
    case ConsentInformationStatus::Required:
        return "Required";
    case ConsentInformationStatus::Obtained:
        return "Obtained";
    // Breaks out to the shared return, which also covers a value outside the enumeration.
    case ConsentInformationStatus::Unknown:
        break;
    }
    return "Unknown";
}

const char* PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus status) {
    switch (status) {
    case PrivacyOptionsRequirementStatus::NotRequired:
        return "NotRequired";
    case PrivacyOptionsRequirementStatus::Required:
        return "Required";
    case PrivacyOptionsRequirementStatus::Unknown:
        break;
    }
    return "Unknown";
}

const char* DebugGeographyName(DebugGeography geography) {
    switch (geography) {
    case DebugGeography::EEA:
        return "EEA";
    case DebugGeography::NotEEA:
        return "NotEEA";
    case DebugGeography::Disabled:
        break;
    }
    return "Disabled";
}

const std::array<std::string_view, ConsentSdk::purposeCount>& ConsentSdk::PurposeNames() {
    static const std::array<std::string_view, purposeCount> names{
        "Store and/or access information on a device",
        "Use limited data to select advertising",
        "Create profiles for personalised advertising",
        "Use profiles to select personalised advertising",
        "Create profiles to personalise content",
        "Use profiles to select personalised content",
        "Measure advertising performance",
        "Measure content performance",
        "Understand audiences through statistics or combinations of data from different sources",
        "Develop and improve services",
    };
    return names;
}

// Maps a configured answer to the string to store. "none" yields nothing, just as a malformed text
// does, so the configuration rule has to accept "none" separately.
std::optional<std::string> ConsentSdk::PurposeStringOf(const std::string& answer) {
    if (answer == "accept-all") {
        return std::string(purposeCount, '1');
    }
    if (answer == "reject-all") {
        return std::string(purposeCount, '0');
    }
    if (IsPurposeString(answer)) {
        return answer;
    }
    return std::nullopt;
}

ConfigKey ConsentSdk::ConfigSection() {
    const ConfigRule answer = ConfigRule::TextWhere(
        "\"accept-all\", \"reject-all\", \"none\" or ten \"0\"/\"1\" characters",
        [](const std::string& text) { return text == "none" || PurposeStringOf(text).has_value(); });
    return {
        "consent",
        ConfigRule::Object({
            {"region", ConfigRule::OneOf({"EEA", "other"}), "other", "the user's geography"},
            {"answer", answer, "accept-all", "what the user answers in the consent form"},
            {"answerSeconds", ConfigRule::Number(0, 3600), 2.0,
             "how long the headless user takes to answer the form"},
            {"updateSeconds", ConfigRule::Number(0, 3600), 0.0, "latency of a consent-information update"},
            {"updateError", ConfigRule::Text(), "", "every update fails with this message (empty: none)"},
            {"formError", ConfigRule::Text(), "", "every form fails with this message (empty: none)"},
            {"silent", ConfigRule::Bool(), false, "the SDK never calls back"},
            {"privacyOptions", ConfigRule::OneOf({"auto", "Required", "NotRequired", "Unknown"}), "auto",
             "the privacy-options requirement status"},
        }),
        nlohmann::json::object(), "the consent SDK"};
}

ConsentSdk::ConsentSdk(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()),
      preferences(engine.Module<DefaultPreferences>()) {
    // Like the real SDK, the consent information of an earlier run is known before any update.
    if (preferences.HasKey(gdprAppliesKey)) {
        // The stored key's presence stands for a finished update and its value for the geography:
        // 1 is in the EEA, anything else is not.
        updated = true;
        eea = preferences.GetInt(gdprAppliesKey, 0) == 1;
    }
}

std::string ConsentSdk::Setting(const char* key) const {
    return host.Config().Value(std::string("consent.") + key).get<std::string>();
}

bool ConsentSdk::Silent() const {
    return host.Config().Value("consent.silent").get<bool>();
}

void ConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
    const DebugGeography debug =
        parameters.debugSettings ? parameters.debugSettings->debugGeography : DebugGeography::Disabled;
    host.Call(
        "consent", "requestConsentInfoUpdate",
        {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent},
         {"debugGeography", DebugGeographyName(debug)},
         {"testDeviceHashedIds", parameters.debugSettings ? parameters.debugSettings->testDeviceHashedIds
                                                          : std::vector<std::string>{}}});
    // In silent mode the call has been logged but nothing else follows: no state changes and the
    // callback is never raised.
    if (Silent()) {
        return;
    }
    // A debug geography overrides the configured region: with region "EEA" and debug NotEEA the
    // user counts as outside. Only Disabled falls back to the region.
    const bool inEea =
        debug == DebugGeography::Disabled ? Setting("region") == "EEA" : debug == DebugGeography::EEA;
    const double latency = host.Config().Value("consent.updateSeconds").get<double>();
    // The geography is fixed at the time of the request, while the error text is read when the
    // work runs. The callback is moved into the closure, since the caller's request has long
    // returned by then.
    host.Schedule(latency, "consent", [this, inEea, done = std::move(done)] {
        if (const std::string error = Setting("updateError"); !error.empty()) {
            host.Event("consent", "consentInfoUpdateFailed", {{"error", error}});
            // A failed update leaves the flags alone, so a status known from an earlier run or
            // update still holds.
            Raise(done, error);
            return;
        }
        {
            // The block ends before the event below, because ConsentStatus takes the same mutex.
            std::lock_guard lock(mutex);
            updated = true;
            eea = inEea;
        }
        // Outside the EEA no form follows, so the result is stored now. Inside it, Finish writes
        // the key together with the user's answer.
        if (!inEea) {
            preferences.SetInt(gdprAppliesKey, 0);
        }
        host.Event("consent", "consentInfoUpdated",
                   {{"status", ConsentInformationStatusName(ConsentStatus())}});
        Raise(done, std::nullopt);
    });
}

ConsentInformationStatus ConsentSdk::ConsentStatus() const {
    std::lock_guard lock(mutex);
    // The order of the tests matters: without an update the geography means nothing, and outside
    // the EEA a stored purpose string is ignored.
    if (!updated) {
        return ConsentInformationStatus::Unknown;
    }
    if (!eea) {
        return ConsentInformationStatus::NotRequired;
    }
    // Any stored purpose string counts as an answer, so rejecting everything also gives Obtained.
    return preferences.HasKey(purposeConsentsKey) ? ConsentInformationStatus::Obtained
                                                  : ConsentInformationStatus::Required;
}

// Says that the consent question is settled, not that consent was given: after a reject-all answer
// in the EEA this is still true.
bool ConsentSdk::CanRequestAds() const {
    const ConsentInformationStatus status = ConsentStatus();
    return status == ConsentInformationStatus::Obtained || status == ConsentInformationStatus::NotRequired;
}

PrivacyOptionsRequirementStatus ConsentSdk::PrivacyOptionsRequirement() const {
    const std::string configured = Setting("privacyOptions");
    // A fixed setting wins even before the first update. Only "auto" goes on to the update state
    // and the geography.
    if (configured == "Required") {
        return PrivacyOptionsRequirementStatus::Required;
    }
    if (configured == "NotRequired") {
        return PrivacyOptionsRequirementStatus::NotRequired;
    }
    std::lock_guard lock(mutex);
    if (configured == "Unknown" || !updated) {
        return PrivacyOptionsRequirementStatus::Unknown;
    }
    return eea ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(Done done) {
    host.Call("consent", "loadAndShowConsentForm");
    if (Silent()) {
        return;
    }
    // Unknown lands here too, so calling this before an update reports success without showing a
    // form. The callback is still scheduled, which keeps it from running inside the caller's call.
    if (ConsentStatus() != ConsentInformationStatus::Required) {
        host.Schedule(0.0, "consent", [done = std::move(done)] { Raise(done, std::nullopt); });
        return;
    }
    OpenForm(std::move(done));
}

// Unlike the method above, this does not look at the status, so a user who has already answered
// can open the form again and change the choice.
void ConsentSdk::ShowPrivacyOptionsForm(Done done) {
    host.Call("consent", "showPrivacyOptionsForm");
    if (Silent()) {
        return;
    }
    OpenForm(std::move(done));
}

void ConsentSdk::OpenForm(Done done) {
    // A configured error is reported before any form state is touched, so formDone stays as it was
    // and ShowingForm does not turn true for a form that failed.
    if (const std::string error = Setting("formError"); !error.empty()) {
        host.Schedule(0.0, "consent", [this, error, done = std::move(done)] {
            host.Event("consent", "consentFormFailed", {{"error", error}});
            Raise(done, error);
        });
        return;
    }
    int opened = 0;
    bool automatic = false;
    {
        std::lock_guard lock(mutex);
        formDone = std::move(done);
        // A fresh form starts with no purpose ticked and the focus on accept all, whatever was
        // stored by an earlier answer.
        form = ConsentForm{};
        // Numbers this opening, so that the delayed automatic answer can tell whether it still
        // belongs to the current form.
        opened = ++formsOpened;
        // Read once under the lock, so a viewer set later applies from the next form on.
        automatic = viewer == FormViewer::Automatic;
    }
    host.Event("consent", "consentFormShown");
    const auto answer = PurposeStringOf(Setting("answer"));
    if (!automatic || !answer) {
        return; // a person answers, or nobody ever does
    }
    const double latency = host.Config().Value("consent.answerSeconds").get<double>();
    host.Schedule(latency, "consent", [this, opened, purposes = *answer] {
        {
            std::lock_guard lock(mutex);
            // An answer timed for an earlier form is dropped. If form 1 was closed and form 2
            // opened before the delay ran out, 1 no longer equals 2, and form 2 gets its own full
            // delay.
            if (opened != formsOpened) {
                return;
            }
        }
        Finish(purposes);
    });
}

void ConsentSdk::SetViewer(FormViewer newViewer) {
    std::lock_guard lock(mutex);
    viewer = newViewer;
}

bool ConsentSdk::ShowingForm() const {
    std::lock_guard lock(mutex);
    // Tests the optional, not the callback in it, so a form opened with an empty callback still
    // counts as showing.
    return formDone.has_value();
}

void ConsentSdk::Answer(const std::string& purposeConsents) {
    // A malformed string is ignored and the form stays open. Finish checks again for an open form,
    // since another answer may close it before the scheduled work runs.
    if (!IsPurposeString(purposeConsents) || !ShowingForm()) {
        return;
    }
    // The form closes on the stand-in thread, where the SDK raises its callbacks.
    host.Schedule(0.0, "consent", [this, purposeConsents] { Finish(purposeConsents); });
}

std::optional<ConsentForm> ConsentSdk::Form() const {
    std::lock_guard lock(mutex);
    if (!formDone) {
        return std::nullopt;
    }
    // Returns a copy, so a drawing caller can read it without holding the lock.
    return form;
}

void ConsentSdk::PressFormItem(int item) {
    std::optional<std::string> answer;
    {
        std::lock_guard lock(mutex);
        if (!formDone) {
            return;
        }
        // A purpose only flips its tick and returns nothing, which leaves the form open. One of
        // the three answer items returns the string that is passed on below.
        answer = form.Press(item);
    }
    // Done after the lock is released, because Answer takes it again through ShowingForm.
    if (answer) {
        Answer(*answer);
    }
}

void ConsentSdk::PressFocusedFormItem() {
    int focused = 0;
    {
        std::lock_guard lock(mutex);
        // Only the focus is read here; PressFormItem takes the lock itself and checks that a form
        // is open.
        focused = form.focus;
    }
    PressFormItem(focused);
}

void ConsentSdk::MoveFormFocus(int delta) {
    std::lock_guard lock(mutex);
    form.MoveFocus(delta);
}

void ConsentSdk::Finish(const std::string& purposeConsents) {
    std::optional<Done> done;
    bool inEea = false;
    {
        std::lock_guard lock(mutex);
        if (!formDone) {
            return;
        }
        // Swapping with an empty optional takes the callback and closes the form in one step under
        // the lock. A second Finish then stops at the test above, so the callback is raised once.
        done.swap(formDone);
        inEea = eea;
    }
    // Both keys are stored before the event and the callback, so a callback that asks for the
    // status in the EEA already sees Obtained.
    preferences.SetInt(gdprAppliesKey, inEea ? 1 : 0);
    preferences.SetString(purposeConsentsKey, purposeConsents);
    host.Event("consent", "consentFormDismissed", {{"purposeConsents", purposeConsents}});
    Raise(*done, std::nullopt);
}

} // namespace sdk
