/*
 * Reads the stored purpose consents and GDPR flag and derives from them whether ads may be
 * personalised.
 */
#include "monetization/services/TcfConsentRule.h"

#include "engine/PrefsStore.h"

TcfConsent TcfConsentRule::Evaluate(const engine::PrefsStore& defaultPreferences) {
    return Evaluate(defaultPreferences.GetString(purposeConsentsKey, ""),
                    defaultPreferences.GetInt(gdprAppliesKey, 0));
}

TcfConsent TcfConsentRule::Evaluate(std::string purposeConsents, int gdprApplies) {
    TcfConsent consent{std::move(purposeConsents), gdprApplies, gdprApplies == 1, false};
    // Returns with isPersonalized still false, before a short string could be indexed past its
    // end.
    if (consent.purposeConsents.size() < shortestPurposeString) {
        return consent;
    }
    std::string aquired;
    for (const std::size_t position : purposePositions) {
        aquired.push_back(consent.purposeConsents[position]);
    }
    // True only when exactly seven characters were gathered and each is '1'; "1111011" gives
    // false.
    consent.isPersonalized = CompareStringWithChars("1111111", aquired);
    return consent;
}

bool TcfConsentRule::CompareStringWithChars(std::string_view consent, std::string_view aquired) {
    return consent == aquired;
}
