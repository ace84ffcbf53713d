#include "services/host/ad_sim_config.h"

namespace services {
namespace {

AdFormatSim format(double loadLatency, double revenue, std::string network = "AppLovin", double closeAfter = 3.0) {
    AdFormatSim f;
    f.loadLatency = loadLatency;
    f.revenue = revenue;
    f.network = std::move(network);
    f.closeAfter = closeAfter;
    return f;
}

// A rewarded ad lets the player give up early; an app-open ad lets the player on quickly.
constexpr double kRewardedCloseAfter = 2.0;
constexpr double kAppOpenCloseAfter = 1.5;

}  // namespace

// Latencies and revenues of the order the real networks show on a phone with a good connection.
AdNetworkSim AdSimsConfig::defaultAdmob() {
    AdNetworkSim n;
    n.initLatency = 0.8;
    n.interstitial = format(2.0, 0.012);
    n.rewarded = format(2.5, 0.021, "AppLovin", kRewardedCloseAfter);
    n.appOpen = format(1.5, 0.008, "AppLovin", kAppOpenCloseAfter);
    n.banner = format(1.0, 0.0006);
    n.collapsibleBanner = format(1.2, 0.0015);
    n.immersive = format(1.5, 0.0021);
    return n;
}

AdNetworkSim AdSimsConfig::defaultMax() {
    AdNetworkSim n;
    n.initLatency = 1.2;
    n.interstitial = format(1.8, 0.014, "Mintegral");
    n.rewarded = format(2.2, 0.024, "Unity Ads", kRewardedCloseAfter);
    n.appOpen = format(1.5, 0.009, "AppLovin", kAppOpenCloseAfter);
    n.banner = format(1.0, 0.0007, "AppLovin");
    n.mrec = format(1.4, 0.0019, "Google AdMob");
    return n;
}

}  // namespace services
