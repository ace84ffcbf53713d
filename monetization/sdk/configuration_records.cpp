/*
 * Binds JSON keys to the members of each configuration record, and looks up an ad unit by format.
 * The loader and the remote settings code read through these tables, and ToJson writes through
 * them in the order of the add calls. The key strings are therefore the data format: changing one
 * means changing the assets that use it, while a member can be renamed freely if its key stays.
 */
#include "monetization/sdk/configuration_records.h"

namespace ov {

void AdNetworkInfo::fields(eng::Fields<AdNetworkInfo> f) {
    f.add("AppKey", &AdNetworkInfo::AppKey);
    // Elements are records themselves, with their keys bound in AdUnitIdInfo::fields.
    f.add("AdUnitsInfo", &AdNetworkInfo::AdUnitsInfo);
}

bool AdNetworkInfo::TryGetAdUnitInfo(AdFormat type, AdUnitIdInfo& adUnitId) const {
    for (auto& info : AdUnitsInfo)
        if (info.AdType == type) {
            adUnitId = info;
            return true;
        }
    // Clearing the output keeps an ID from an earlier lookup from lingering. The cleared entry
    // still has the default AdType Interstitial, so callers must test the returned bool and not
    // the type.
    adUnitId = {};
    return false;
}

void AdjustConfiguration::fields(eng::Fields<AdjustConfiguration> f) {
    f.add("AppToken", &AdjustConfiguration::AppToken);
    f.add("Environment", &AdjustConfiguration::Environment);
    f.add("LogLevel", &AdjustConfiguration::LogLevel);
}

void BannerInfo::fields(eng::Fields<BannerInfo> f) {
    // This key starts with a small letter, as its member does, unlike the other keys here.
    f.add("bannerSize", &BannerInfo::bannerSize);
    f.add("BannerPosition", &BannerInfo::BannerPosition);
    f.add("MrecPosition", &BannerInfo::MrecPosition);
    f.add("MrecCustomPosition", &BannerInfo::MrecCustomPosition);
}

void AdUnitIdInfo::fields(eng::Fields<AdUnitIdInfo> f) {
    f.add("AdType", &AdUnitIdInfo::AdType);
    f.add("AdUnitId", &AdUnitIdInfo::AdUnitId);
}

void AdUnitsConfiguration::fields(eng::Fields<AdUnitsConfiguration> f) {
    f.add("ShowAppopenOnLoad", &AdUnitsConfiguration::ShowAppopenOnLoad);
    f.add("TestAds", &AdUnitsConfiguration::TestAds);
    f.add("BannerSettings", &AdUnitsConfiguration::BannerSettings);
    // Both networks share one record type, so a field added to AdNetworkInfo appears under each of
    // them.
    f.add("Applovin", &AdUnitsConfiguration::Applovin);
    f.add("Admob", &AdUnitsConfiguration::Admob);
}

// An asset giving only ApiKey leaves Logs off, the two crash flags and session tracking on, and
// SessionTimeout at 10.
void AppMetricaConfiguration::fields(eng::Fields<AppMetricaConfiguration> f) {
    f.add("ApiKey", &AppMetricaConfiguration::ApiKey);
    f.add("Logs", &AppMetricaConfiguration::Logs);
    f.add("CrashReporting", &AppMetricaConfiguration::CrashReporting);
    f.add("NativeCrashReporting", &AppMetricaConfiguration::NativeCrashReporting);
    f.add("SessionsAutoTracking", &AppMetricaConfiguration::SessionsAutoTracking);
    f.add("SessionTimeout", &AppMetricaConfiguration::SessionTimeout);
}

void ConsentConfiguration::fields(eng::Fields<ConsentConfiguration> f) {
    f.add("PauseTimeScale", &ConsentConfiguration::PauseTimeScale);
    f.add("MuteAudioListener", &ConsentConfiguration::MuteAudioListener);
    f.add("Geography", &ConsentConfiguration::Geography);
    f.add("DeviceIds", &ConsentConfiguration::DeviceIds);
}

void InternetPanelConfiguration::fields(eng::Fields<InternetPanelConfiguration> f) {
    f.add("Visibility", &InternetPanelConfiguration::Visibility);
    f.add("PauseTimeScale", &InternetPanelConfiguration::PauseTimeScale);
    f.add("MuteAudioListener", &InternetPanelConfiguration::MuteAudioListener);
    f.add("PanelPath", &InternetPanelConfiguration::PanelPath);
}

void PrivacyConfiguration::fields(eng::Fields<PrivacyConfiguration> f) {
    f.add("PrivacyPolicyLink", &PrivacyConfiguration::PrivacyPolicyLink);
    f.add("PanelPath", &PrivacyConfiguration::PanelPath);
}

// This table also decides which remote members count: applyAdsSettings drops keys not bound here
// before reading. A new setting therefore needs its line here, or its remote value is silently
// skipped.
void RemoteConfiguration::fields(eng::Fields<RemoteConfiguration> f) {
    f.add("ShowInternetPopup", &RemoteConfiguration::ShowInternetPopup);
    f.add("UseAdmobCollapsible", &RemoteConfiguration::UseAdmobCollapsible);
    f.add("DisableMaxOn2GBDevices", &RemoteConfiguration::DisableMaxOn2GBDevices);
    f.add("NextInterstitialDelay", &RemoteConfiguration::NextInterstitialDelay);
}

void SDKConfiguration::fields(eng::Fields<SDKConfiguration> f) {
    // Stays false when the asset is missing or broken, so automatic initialization has to be
    // switched on explicitly.
    f.add("AutoInitialize", &SDKConfiguration::AutoInitialize);
}

}  // namespace ov
