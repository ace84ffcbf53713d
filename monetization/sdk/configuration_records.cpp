#include "monetization/sdk/configuration_records.h"

namespace ov {

bool AdNetworkInfo::TryGetAdUnitInfo(AdFormat type, AdUnitIdInfo& adUnitId) const {
    for (auto& info : AdUnitsInfo)
        if (info.AdType == type) {
            adUnitId = info;
            return true;
        }
    adUnitId = {};
    return false;
}

}  // namespace ov
