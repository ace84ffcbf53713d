/*
 * Loads and shows the interstitial through the shared full-screen base, and adds a retry after
 * failed loads, paced by retryAttempt and limited to one timer by retryPending_.
 */
#include "monetization/ads/applovin/applovin_interstitial.h"

#include "monetization/ads/retry_backoff.h"

namespace ov {

ApplovinInterstitial::ApplovinInterstitial()
    : ApplovinFullScreenUnit({MaxAdFormat::Interstitial, AdFormat::Interstitial, &IMaxClient::LoadInterstitial,
                              &IMaxClient::IsInterstitialReady}) {}

void ApplovinInterstitial::addEvents(MaxAdEvents& events) {
    events.OnAdLoadedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) { retryAttempt = 0; });
    events.OnAdLoadFailedEvent = onMainThread([this](const std::string&, const MaxErrorInfo&) {
        // Counted even while a retry waits. Two failures within the first 2 s wait leave one timer
        // but a count of 2, so if the retry fails as well the count is 3 and the next wait is 8 s.
        retryAttempt += 1;
        // One retry waits at a time: a load asked for meanwhile that fails too does not add another.
        if (retryPending_) return;
        retryPending_ = true;
        after(retryBackoffSeconds(retryAttempt), [this] {
            // Cleared before loading, so that a failure of this load can schedule the next retry.
            retryPending_ = false;
            LoadInterstitial();
        });
    });
}

void ApplovinInterstitial::LoadInterstitial() { startLoad(); }

bool ApplovinInterstitial::HasInterstitial(bool doRequest) { return readyOrLoad(doRequest); }

void ApplovinInterstitial::ShowInterstitial(const std::string& placement) {
    placementName = placement;
    OutsideServices::max().ShowInterstitial(adUnitId, placement, "");
}

}  // namespace ov
