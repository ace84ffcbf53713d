#pragma once
// SDK-wide switches and helpers.
#include <optional>
#include <string>

#include "monetization/ads/ad_request.h"
#include "monetization/sdk/configuration_records.h"

namespace ov {

class MonetizationConstants {
public:
    /// Verbose SDK logging: on exactly when the preference store holds the integer 1 under "UseLogs".
    static bool UseLogs();
    /// Shows "Logs Enabled", stores "UseLogs" = 1 and saves the store at once.
    static void EnableLogs();
    /// An AdMob request whose "npa" extra is "0" when ads may be personalised and "1" otherwise.
    static AdRequest CreateAdRequest();
    /// The AdMob test application and ad units used instead of the configured ones in test mode.
    static AdNetworkInfo GetAdmobTestAds();
    /// The device's advertising id; nullopt on any platform error.
    static std::optional<std::string> GetAdvertisingID();
};

}  // namespace ov
