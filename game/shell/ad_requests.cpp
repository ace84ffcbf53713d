/*
 * Forwards each ad request to the SDK facade through virtual methods, and keeps one replaceable
 * instance that callers reach through Current.
 */
#include "game/shell/ad_requests.h"

#include "monetization/sdk/monetization_services.h"

namespace glowcare {
namespace {
using Ads = ov::MonetizationServices::Ads;

// Returned by reference so that Use can replace the pointer itself; the default instance is made
// on first use.
std::shared_ptr<AdRequests>& slot() {
    static std::shared_ptr<AdRequests> current = std::make_shared<AdRequests>();
    return current;
}
}  // namespace

void AdRequests::ShowBanner() { Ads::ShowBanner(); }
void AdRequests::HideBanner() { Ads::HideBanner(); }
void AdRequests::DestroyBanner() { Ads::DestroyBanner(); }
void AdRequests::ShowMRec() { Ads::ShowMRec(); }
void AdRequests::HideMRec() { Ads::HideMRec(); }
bool AdRequests::HasInterstitial() { return Ads::HasInterstitial(); }
void AdRequests::ShowInterstitial(const std::string& placementName) { Ads::ShowInterstitial(placementName); }
void AdRequests::ShowRewarded(std::function<void()> onRewarded, const std::string& placementName) {
    Ads::ShowRewarded(std::move(onRewarded), placementName);
}

// Fetch this anew for each request, since a later Use may destroy the object behind an older
// reference.
AdRequests& AdRequests::Current() { return *slot(); }

void AdRequests::Use(std::shared_ptr<AdRequests> requests) {
    // Null becomes a fresh default, so Current can dereference without a check.
    slot() = requests ? std::move(requests) : std::make_shared<AdRequests>();
}

}  // namespace glowcare
