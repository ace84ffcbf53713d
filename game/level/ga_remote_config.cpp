/*
 * Waits in a routine until GameAnalytics reports its remote values ready, then parses one of them
 * into AdConstants; until then the threshold keeps the value it had.
 */
#include "game/level/ga_remote_config.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk/outside_services.h"

namespace glowcare {

bool readGARemoteInt(const std::string& key, const std::string& fallback, int& target) {
    const std::string text = ov::OutsideServices::gameAnalytics().GetRemoteConfigsValueAsString(key, fallback);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first unusable character, so the end check is what rejects "12abc" or
    // "3.5"; empty text and numbers too large for int fail through the error code.
    if (error != std::errc{} || end != text.data() + text.size()) {
        eng::Log::warning("GameAnalytics remote value " + key + " '" + text + "' is not a whole number; kept " +
                          std::to_string(target));
        return false;
    }
    target = value;
    return true;
}

void GARemoteConfig::fields(eng::Fields<GARemoteConfig>) {}

eng::Routine GARemoteConfig::readWhenReady() {
    co_await eng::until([] { return ov::OutsideServices::gameAnalytics().IsRemoteConfigsReady(); });
    readGARemoteInt("RemoveAdsPanel", "3", AdConstants::showRemoveAdsAfterXLevels);
}

}  // namespace glowcare
