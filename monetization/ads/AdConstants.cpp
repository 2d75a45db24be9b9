/*
 * Answers yes-or-no questions about ads by asking the preference store or the connectivity module
 * at each call, so a change shows at the next question without any refresh. A stored flag counts
 * as set only when its number is exactly 1; a key never written reads as 0.
 */
#include "monetization/ads/AdConstants.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "monetization/services/MobileToast.h"
#include "sdk/Connectivity.h"

namespace {

engine::PrefsStore& Prefs() {
    return engine::Engine::Current().Prefs();
}

} // namespace

bool AdConstants::InternetAvailable() {
    return engine::Engine::Current().Module<sdk::Connectivity>().IsOnline();
}

bool AdConstants::AdsRemoved() {
    return Prefs().GetInt(removeAdsKey, 0) == 1;
}

bool AdConstants::PolicyAccepted() {
    return Prefs().GetInt(privacyPolicyKey, 0) == 1;
}

bool AdConstants::UseLogs() {
    return Prefs().GetInt(useLogsKey, 0) == 1;
}

void AdConstants::AcceptPolicy() {
    Prefs().SetInt(privacyPolicyKey, 1);
    Prefs().Save();
}

void AdConstants::EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    Prefs().SetInt(useLogsKey, 1);
    Prefs().Save();
    engine::Log::SetEnabled(true);
}

void AdConstants::ApplyLogsSwitch() {
    engine::Log::SetEnabled(UseLogs());
}

std::optional<std::string> AdConstants::GetAdmobTestID(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
    case AdFormat::MREC:
        return "ca-app-pub-3940256099942544/6300978111";
    case AdFormat::Interstitial:
        return "ca-app-pub-3940256099942544/1033173712";
    case AdFormat::Rewarded:
        return "ca-app-pub-3940256099942544/5224354917";
    case AdFormat::AppOpen:
        return "ca-app-pub-3940256099942544/9257395921";
    case AdFormat::NativeAd:
        return "ca-app-pub-3940256099942544/2247696110";
    // Leaves the switch for the empty result below. With no default case, a compiler can warn when
    // a new format is missing here.
    case AdFormat::RewardedInt:
        break;
    }
    return std::nullopt;
}
