#pragma once
// The SDK's configuration records: data assets under resources/Configurations, read field by field
// over the defaults below (a field the asset leaves out keeps its default).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "monetization/ads/ad_format.h"
#include "monetization/analytics/adjust_client.h"

namespace ov {

struct SDKConfiguration {
    bool AutoInitialize = false;
    static void fields(eng::Fields<SDKConfiguration> f);
};

struct AdjustConfiguration {
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    static void fields(eng::Fields<AdjustConfiguration> f);
};

struct BannerInfo {
    BannerSize bannerSize = BannerSize::Adaptive;
    ov::BannerPosition BannerPosition = ov::BannerPosition::Top;
    ov::BannerPosition MrecPosition = ov::BannerPosition::Top;
    eng::Vec2 MrecCustomPosition;
    static void fields(eng::Fields<BannerInfo> f);
};

struct AdUnitIdInfo {
    AdFormat AdType = AdFormat::Interstitial;
    std::string AdUnitId;
    static void fields(eng::Fields<AdUnitIdInfo> f);
};

struct AdNetworkInfo {
    std::string AppKey;
    std::vector<AdUnitIdInfo> AdUnitsInfo;
    /// The first entry of the format, in array order; false and an empty entry when there is none.
    bool TryGetAdUnitInfo(AdFormat type, AdUnitIdInfo& adUnitId) const;
    static void fields(eng::Fields<AdNetworkInfo> f);
};

struct AdUnitsConfiguration {
    bool ShowAppopenOnLoad = true;
    bool TestAds = false;
    BannerInfo BannerSettings;
    AdNetworkInfo Applovin;
    AdNetworkInfo Admob;
    static void fields(eng::Fields<AdUnitsConfiguration> f);
};

struct AppMetricaConfiguration {
    std::string ApiKey;
    bool Logs = false;
    bool CrashReporting = true;
    bool NativeCrashReporting = true;
    bool SessionsAutoTracking = true;
    int SessionTimeout = 10;
    static void fields(eng::Fields<AppMetricaConfiguration> f);
};

enum class DebugGeography { Disabled = 0, GDPR = 1, Other = 2 };

struct ConsentConfiguration {
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> DeviceIds{"SIMULATOR"};
    static void fields(eng::Fields<ConsentConfiguration> f);
};

enum class PanelVisibility { ViaCode = 0, UpdateLoop = 1 };

struct InternetPanelConfiguration {
    PanelVisibility Visibility = PanelVisibility::ViaCode;
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    std::string PanelPath;
    static void fields(eng::Fields<InternetPanelConfiguration> f);
};

struct PrivacyConfiguration {
    std::string PrivacyPolicyLink;
    std::string PanelPath;
    static void fields(eng::Fields<PrivacyConfiguration> f);
};

/// Also the schema of the remote "AdsSettings" JSON: its field names are the member names.
struct RemoteConfiguration {
    bool ShowInternetPopup = true;
    bool UseAdmobCollapsible = true;
    bool DisableMaxOn2GBDevices = true;
    int NextInterstitialDelay = 10;
    static void fields(eng::Fields<RemoteConfiguration> f);
};

}  // namespace ov
