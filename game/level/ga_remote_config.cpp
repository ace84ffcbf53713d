#include "game/level/ga_remote_config.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "game/level/ad_constants.h"
#include "monetization/sdk/outside_services.h"

namespace glowcare {

eng::Routine GARemoteConfig::readWhenReady() {
    co_await eng::until([] { return ov::OutsideServices::gameAnalytics().IsRemoteConfigsReady(); });
    const std::string text = ov::OutsideServices::gameAnalytics().GetRemoteConfigsValueAsString("RemoveAdsPanel", "3");
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        eng::Log::warning("GameAnalytics remote value RemoveAdsPanel '" + text + "' is not a whole number; kept " +
                          std::to_string(AdConstants::showRemoveAdsAfterXLevels));
        co_return;
    }
    AdConstants::showRemoveAdsAfterXLevels = value;
}

}  // namespace glowcare
