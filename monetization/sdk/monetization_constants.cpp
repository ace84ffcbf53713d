/*
 * Holds the stored log switch and the values that ad code needs: request extras, test ad units and
 * the advertising id. The log switch and the consent choice are read from the preference store on
 * each call, so a change counts from the next call.
 */
#include "monetization/sdk/monetization_constants.h"

#include "monetization/sdk/mobile_toast.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
const std::string kUseLogsKey = "UseLogs";
}

bool MonetizationConstants::UseLogs() { return preferenceStore().GetInt(kUseLogsKey, 0) == 1; }

void MonetizationConstants::EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    preferenceStore().SetInt(kUseLogsKey, 1);
    preferenceStore().flush();
}

AdRequest MonetizationConstants::CreateAdRequest() {
    AdRequest request;
    // PersonalizedAds reads false until HasUserConsent is set, so a fresh install sends "1" even
    // if the stored choice is true.
    request.AddExtra("npa", MonetizationPreferences::PersonalizedAds.Get() ? "0" : "1");
    return request;
}

AdNetworkInfo MonetizationConstants::GetAdmobTestAds() {
    AdNetworkInfo info;
    info.AppKey = "dummy~appkey";
    // Banner and MRec share one test unit id, so the format has to come from the map key, not the
    // id.
    info.AdUnitsInfo = {
        {AdFormat::CollapsibleBanner, "ca-app-pub-3940256099942544/2014213617"},
        {AdFormat::Banner, "ca-app-pub-3940256099942544/6300978111"},
        {AdFormat::MRec, "ca-app-pub-3940256099942544/6300978111"},
        {AdFormat::Interstitial, "ca-app-pub-3940256099942544/1033173712"},
        {AdFormat::Rewarded, "ca-app-pub-3940256099942544/5224354917"},
        {AdFormat::Immersive, "/22818360672/immersive-debug"},
    };
    return info;
}

std::optional<std::string> MonetizationConstants::GetAdvertisingID() {
    return OutsideServices::deviceInfo().getAdvertisingId();
}

}  // namespace ov
