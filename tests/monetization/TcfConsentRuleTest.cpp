// The personalisation rule over the TCF strings of the default preferences, over every pattern
// of ten purpose characters and the strings around them, with each form "IABTCF_gdprApplies"
// may take.

#include "monetization/services/TcfConsentRule.h"

#include "engine/PrefsStore.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Purposes (counted from 1) whose consent personalised ads need.
constexpr int neededPurposes[] = {1, 2, 3, 4, 7, 9, 10};

// The expected result, worked out apart from the rule under test. Purpose n sits at index n - 1,
// only '1' counts as consent, and characters after the tenth are ignored. "1111101011" passes,
// since its zeros are purposes 6 and 8.
bool AllNeededGiven(const std::string& purposes) {
    // Has to come before the loop, which reads up to index 9 for purpose 10.
    if (purposes.size() < 10) {
        return false;
    }
    for (const int purpose : neededPurposes) {
        if (purposes[static_cast<std::size_t>(purpose - 1)] != '1') {
            return false;
        }
    }
    return true;
}

std::vector<std::optional<std::string>> PurposeStrings() {
    std::vector<std::optional<std::string>> strings;
    for (int pattern = 0; pattern < 1024; ++pattern) {
        std::string text;
        // The highest bit is written first, so pattern 1 becomes "0000000001", consent to purpose
        // 10 alone, and pattern 512 becomes "1000000000", purpose 1 alone.
        for (int bit = 9; bit >= 0; --bit) {
            text.push_back((pattern >> bit) & 1 ? '1' : '0');
        }
        strings.emplace_back(text);
    }
    // Strings that are too short, too long or hold other characters. Position decides: the blank
    // in "1111 11111" falls on purpose 5, which is not needed, so that string still counts as
    // personalised, while an x on purpose 1 or 10 does not.
    for (const char* odd :
         {"", "1", "111111111", "000000000", "11111111111", "111111111100000000001", "1111011111",
          "111111111x", "x111111111", "1111 11111", "2222222222", "1111101011"}) {
        strings.emplace_back(odd);
    }
    // Stands for a key that was not stored at all, as opposed to one stored as an empty string.
    strings.emplace_back(std::nullopt);
    return strings;
}

struct GdprForm {
    const char* name;
    std::function<void(engine::PrefsStore&)> store;
    bool eea;
};

TEST(TcfConsentRuleTest, PersonalisedOnlyWithPurposesOneToFourSevenNineAndTenAndEeaOnlyWhenGdprAppliesIsOne) {
    testsupport::TempDir dir;
    // Only the integer 1 means the EEA. The same value stored as a text or a float has the wrong
    // type and counts as not applying.
    const std::vector<GdprForm> gdprForms = {
        {"absent", [](engine::PrefsStore&) {}, false},
        {"0", [](engine::PrefsStore& store) { store.SetInt(TcfConsentRule::gdprAppliesKey, 0); }, false},
        {"1", [](engine::PrefsStore& store) { store.SetInt(TcfConsentRule::gdprAppliesKey, 1); }, true},
        {"a text", [](engine::PrefsStore& store) { store.SetString(TcfConsentRule::gdprAppliesKey, "1"); },
         false},
        {"a float", [](engine::PrefsStore& store) { store.SetFloat(TcfConsentRule::gdprAppliesKey, 1.0f); },
         false},
    };
    int checked = 0;
    for (const auto& purposes : PurposeStrings()) {
        for (const GdprForm& gdpr : gdprForms) {
            engine::PrefsStore store(dir.Path() / "default-prefs.json");
            if (purposes) {
                store.SetString(TcfConsentRule::purposeConsentsKey, *purposes);
            }
            gdpr.store(store);
            const TcfConsent consent = TcfConsentRule::Evaluate(store);
            // A missing key is expected to give the same result as an empty string, also in
            // purposeConsents.
            const std::string purposeText = purposes.value_or("");
            ASSERT_EQ(consent.isPersonalized, AllNeededGiven(purposeText))
                << "purposes \"" << purposeText << "\", gdprApplies " << gdpr.name;
            ASSERT_EQ(consent.isEurArea, gdpr.eea)
                << "purposes \"" << purposeText << "\", gdprApplies " << gdpr.name;
            ASSERT_EQ(consent.purposeConsents, purposeText);
            ++checked;
        }
    }
    // Guards against loops that silently check less: 1024 patterns, 12 odd strings and the missing
    // key, each with 5 forms, make 5185.
    EXPECT_EQ(checked, (1024 + 13) * 5);
    EXPECT_TRUE(TcfConsentRule::Evaluate("1111101011", 1).isPersonalized)
        << "purposes 6 and 8 are not looked at";
    EXPECT_FALSE(TcfConsentRule::Evaluate("111111111", 1).isPersonalized) << "nine characters are too few";
}

TEST(TcfConsentRuleTest, CompareStringWithCharsNeedsTheSameLengthAndCharacters) {
    struct Case {
        const char* consent;
        const char* aquired;
        bool equal;
    };
    // Covers a second string that is shorter, one that is longer, and one of equal length that
    // differs in its third character.
    for (const Case& c :
         {Case{"", "", true}, Case{"1111111", "1111111", true}, Case{"1111111", "111111", false},
          Case{"1111111", "11111111", false}, Case{"1111111", "1101111", false}}) {
        EXPECT_EQ(TcfConsentRule::CompareStringWithChars(c.consent, c.aquired), c.equal)
            << c.consent << " / " << c.aquired;
    }
}

} // namespace
