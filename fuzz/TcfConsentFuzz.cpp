// The TCF strings as a consent SDK leaves them: a default-preferences file, or else a raw purpose
// string whose first byte picks "IABTCF_gdprApplies". Whatever they hold, the rule answers
// without fault, and its answer agrees with the rule written out another way.

#include "engine/PrefsStore.h"
#include "monetization/services/TcfConsentRule.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Input {
    std::string purposes;
    int gdprApplies = 0;
};

Input Read(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PrefsStore::Entries entries;
    if (!engine::PrefsStore::Decode(text, entries)) {
        Input input;
        const auto purposes = entries.find(TcfConsentRule::purposeConsentsKey);
        if (purposes != entries.end() && purposes->second.type == engine::PrefType::String) {
            input.purposes = purposes->second.stringValue;
        }
        const auto gdpr = entries.find(TcfConsentRule::gdprAppliesKey);
        if (gdpr != entries.end() && gdpr->second.type == engine::PrefType::Int) {
            input.gdprApplies = gdpr->second.intValue;
        }
        return input;
    }
    if (text.empty()) {
        return {};
    }
    return {text.substr(1), static_cast<int>(static_cast<unsigned char>(text[0])) % 3};
}

// The rule written out by purpose numbers (counted from 1).
bool AllGiven(const std::string& purposes) {
    if (purposes.size() < 10) {
        return false;
    }
    for (const std::size_t purpose : {1u, 2u, 3u, 4u, 7u, 9u, 10u}) {
        if (purposes[purpose - 1] != '1') {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = Read(data, size);
    const TcfConsent consent = TcfConsentRule::Evaluate(input.purposes, input.gdprApplies);
    if (consent.isEurArea != (input.gdprApplies == 1) || consent.isPersonalized != AllGiven(input.purposes) ||
        consent.purposeConsents != input.purposes) {
        std::abort();
    }
    return 0;
}
