/*
 * Passes a button press on to the ads facade; without one, the press does nothing.
 */
#include "game/shell/PrivacyPolicyBtn.h"

#include "monetization/ads/AdsManager.h"

void PrivacyPolicyBtn::VisitWebsite() {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->VisitPrivacyPolicy();
    }
}
