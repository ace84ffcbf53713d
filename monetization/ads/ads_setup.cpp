/*
 * Adds the three ad components to the engine's type registry, each under its own class name as the
 * string key.
 */
#include "engine/data/registry.h"
#include "monetization/ads/ads_test_panel.h"
#include "monetization/ads/avoid_app_open.h"
#include "monetization/ads/rewarded_ad_adapter.h"
#include "monetization/sdk_setup.h"

namespace ov {

void registerAdsTypes(eng::TypeRegistry& r) {
    r.add<AvoidAppOpen>("AvoidAppOpen");
    r.add<RewardedAdAdapter>("RewardedAdAdapter");
    r.add<AdsTestPanel>("AdsTestPanel");
}

}  // namespace ov
