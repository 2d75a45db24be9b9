#pragma once
// The personalisation rule over the TCF v2 strings a consent SDK leaves in the application's
// default preferences:
//   - "IABTCF_gdprApplies" (an integer): the consent rules of the European area apply exactly
//     when it is 1; absent, or stored as anything but an integer, it reads 0;
//   - "IABTCF_PurposeConsents" (a string of "0"/"1", character n for purpose n): ads may be
//     personalised only when the string has at least ten characters and those at positions
//     0, 1, 2, 3, 6, 8 and 9 (purposes 1-4, 7, 9 and 10) are all "1". Purposes 5, 6, 8 and any
//     beyond 10 are not looked at.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
}

struct TcfConsent {
    std::string purposeConsents; // as stored (empty when absent)
    int gdprApplies = 0;         // as read
    bool isEurArea = false;
    bool isPersonalized = false;
};

class TcfConsentRule {
public:
    static constexpr const char* gdprAppliesKey = "IABTCF_gdprApplies";
    static constexpr const char* purposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr std::array<std::size_t, 7> purposePositions{0, 1, 2, 3, 6, 8, 9};
    static constexpr std::size_t shortestPurposeString = 10;

    [[nodiscard]] static TcfConsent Evaluate(const engine::PrefsStore& defaultPreferences);
    [[nodiscard]] static TcfConsent Evaluate(std::string purposeConsents, int gdprApplies);

    // True when both hold the same characters in the same order (an empty pair is equal).
    [[nodiscard]] static bool CompareStringWithChars(std::string_view consent, std::string_view aquired);
};
