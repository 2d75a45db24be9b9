#pragma once
// Consent gathering, in its minimal form: the three stored switches and a gathering that
// completes at once with the answers stored so far (on a device that never answered:
// personalised, outside the European area). The consent form and the TCF evaluation come with
// the consent flow.
//
//   "UMP_initializeAds"   CanInitializeAds: a gathering has completed (in this or an earlier run)
//   "UMP_isPersonalized"  isPersonalized: ads may be personalised (absent reads true)
//   "UMP_isEurArea"       isEurArea: the consent rules of the European area apply

#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>
#include <optional>
#include <string>

class AdmobConsentController : public engine::Component {
public:
    static constexpr const char* initializeAdsKey = "UMP_initializeAds";
    static constexpr const char* personalizedKey = "UMP_isPersonalized";
    static constexpr const char* eurAreaKey = "UMP_isEurArea";

    // The completion receives an error text, or nothing on success.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    [[nodiscard]] bool CanInitializeAds() const;
    void SetCanInitializeAds(bool value);
    [[nodiscard]] static bool isPersonalized();
    static void SetIsPersonalized(bool value);
    [[nodiscard]] static bool isEurArea();
    static void SetIsEurArea(bool value);

    // The consent SDK's status name: "Unknown", "NotRequired", "Required" or "Obtained".
    [[nodiscard]] static std::string ConsentStatusName();

    void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);
    // Ends when the gathering has completed.
    engine::Routine WaitForConsentForm();

private:
    bool isLoading = false;
};
