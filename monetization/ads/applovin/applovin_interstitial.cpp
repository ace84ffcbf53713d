#include "monetization/ads/applovin/applovin_interstitial.h"

#include "monetization/ads/applovin/applovin_revenue.h"
#include "monetization/ads/retry_backoff.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
void ApplovinInterstitial::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    MaxAdEvents events;
    events.OnAdLoadedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) { retryAttempt = 0; });
    events.OnAdLoadFailedEvent = onMainThread([this](const std::string&, const MaxErrorInfo&) {
        retryAttempt += 1;
        // One retry waits at a time: a load asked for meanwhile that fails too does not add another.
        if (retryPending_) return;
        retryPending_ = true;
        after(retryBackoffSeconds(retryAttempt), [this] {
            retryPending_ = false;
            LoadInterstitial();
        });
    });
    events.OnAdHiddenEvent = onMainThread([this](const std::string&, const MaxAdInfo&) { LoadInterstitial(); });
    events.OnAdRevenuePaidEvent = onMainThread([this](const std::string&, const MaxAdInfo& info) {
        reportMaxRevenue(AdFormat::Interstitial, info, placementName);
    });
    OutsideServices::max().Subscribe(MaxAdFormat::Interstitial, std::move(events));
    LoadInterstitial();
}

void ApplovinInterstitial::LoadInterstitial() {
    if (!IsAdUnitEmpty()) OutsideServices::max().LoadInterstitial(adUnitId);
}

bool ApplovinInterstitial::HasInterstitial(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    const bool ready = OutsideServices::max().IsInterstitialReady(adUnitId);
    if (!ready && doRequest) LoadInterstitial();
    return ready;
}

void ApplovinInterstitial::ShowInterstitial(const std::string& placement) {
    placementName = placement;
    OutsideServices::max().ShowInterstitial(adUnitId, placement, "");
}

}  // namespace ov
