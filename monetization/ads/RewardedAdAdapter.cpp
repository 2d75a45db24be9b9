#include "monetization/ads/RewardedAdAdapter.h"

#include "engine/Handle.h"
#include "monetization/ads/AdsManager.h"

// The reward may come after this button's scene is gone; it is then dropped.
void RewardedAdAdapter::CallRewardedAd() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        return;
    }
    const engine::Handle<RewardedAdAdapter> self(this);
    ads->ShowRewarded(
        [self] {
            if (RewardedAdAdapter* live = self.Get(); live && live->OnRewardComplete.ListenerCount() > 0) {
                live->OnRewardComplete.Invoke();
            }
        },
        PlacementName);
}
