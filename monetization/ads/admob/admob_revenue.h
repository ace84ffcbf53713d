#pragma once
#include <cstdint>
#include <string>

#include "monetization/ads/ad_format.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

/// A paid event's micros in US dollars as the SDK books them: divided by a million in single
/// precision, then widened to double.
double admobRevenueOf(std::int64_t valueMicros);

/// Reports one paid AdMob impression to analytics (main thread). The currency is booked as "USD"
/// whatever the event names.
void reportAdmobRevenue(AdFormat format, const std::string& adUnitId, const AdValue& value,
                        const std::string& placement);

}  // namespace ov
