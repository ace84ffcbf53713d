#pragma once
// Where the SDK finds its outside services. The application installs them once at start-up, before
// any completion can arrive from another thread, and removes them at shutdown after those threads
// have stopped. A service that was not installed answers as an absent one would: nothing is sent,
// readiness is false, Firebase reports its dependencies unavailable, the ad networks never report
// themselves started and the consent platform answers with an error.
#include <memory>

#include "monetization/ads/admob/admob_client.h"
#include "monetization/ads/applovin/max_client.h"
#include "monetization/analytics/adjust_client.h"
#include "monetization/analytics/appmetrica_client.h"
#include "monetization/analytics/firebase_clients.h"
#include "monetization/analytics/game_analytics_client.h"
#include "monetization/consent/ump_client.h"
#include "monetization/remote/firebase_remote_config_client.h"
#include "monetization/sdk/platform_interfaces.h"

namespace ov {

struct OutsideServiceSet {
    std::shared_ptr<IPlatformLogger> logger;
    std::shared_ptr<IDeviceInfo> deviceInfo;
    std::shared_ptr<IToastService> toast;
    std::shared_ptr<IWifiPicker> wifiPicker;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<IReachability> reachability;
    std::shared_ptr<IAppStateNotifier> appStateNotifier;
    std::shared_ptr<IFirebaseAppClient> firebaseApp;
    std::shared_ptr<IFirebaseAnalyticsClient> firebaseAnalytics;
    std::shared_ptr<IFirebaseRemoteConfigClient> firebaseRemoteConfig;
    std::shared_ptr<IAppMetricaClient> appMetrica;
    std::shared_ptr<IAdjustClient> adjust;
    std::shared_ptr<IGameAnalyticsClient> gameAnalytics;
    std::shared_ptr<IAdmobClient> admob;
    std::shared_ptr<IMaxClient> max;
    std::shared_ptr<IUmpClient> ump;
};

class OutsideServices {
public:
    static void install(OutsideServiceSet services);
    /// Back to the absent stand-ins.
    static void uninstall();

    static IPlatformLogger& platformLogger();
    static IDeviceInfo& deviceInfo();
    static IToastService& toast();
    static IWifiPicker& wifiPicker();
    static IUrlOpener& urlOpener();
    static IReachability& reachability();
    static IAppStateNotifier& appStateNotifier();
    static IFirebaseAppClient& firebaseApp();
    static IFirebaseAnalyticsClient& firebaseAnalytics();
    static IFirebaseRemoteConfigClient& firebaseRemoteConfig();
    static IAppMetricaClient& appMetrica();
    static IAdjustClient& adjust();
    static IGameAnalyticsClient& gameAnalytics();
    static IAdmobClient& admob();
    static IMaxClient& max();
    static IUmpClient& ump();
};

}  // namespace ov
