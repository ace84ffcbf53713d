/*
 * Translates one pair of flags, European area and personalised ads, into the settings of three
 * SDKs. The services share no state and do not depend on each other. Firebase and MAX get only the
 * personalised flag, while Adjust is told the area as well. Firebase and MAX may be skipped, and a
 * skipped service keeps nothing for later: it needs another ApplySettings call once it is ready.
 */
#include "monetization/consent/consent_settings.h"

#include "monetization/ads/applovin/ad_network_applovin.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void FirebaseConsentSettings::ApplySettings(const ConsentInfo& consentInfo) {
    if (!AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>()) {
        Message::LogWarning(Tag::Firebase, "Failed to apply consent settings because analytics not initialized.");
        return;
    }
    // One flag decides all three consent types together; there is no mixed result.
    const ConsentStatus status = consentInfo.IsPersonalized ? ConsentStatus::Granted : ConsentStatus::Denied;
    Message::Log(Tag::Firebase, std::string("Consent status is ") + consentStatusName(status));
    OutsideServices::firebaseAnalytics().SetConsent({{ConsentType::AdStorage, status},
                                                     {ConsentType::AdUserData, status},
                                                     {ConsentType::AdPersonalization, status}});
}

void ApplovinConsentSettings::ApplySettings(const ConsentInfo& consentInfo) {
    if (AdNetworkAppLovin::DisabledOnThisDevice()) return;
    IMaxClient& max = OutsideServices::max();
    // The two MAX flags are opposites: a player who declined gives DoNotSell true and
    // HasUserConsent false.
    max.SetDoNotSell(!consentInfo.IsPersonalized);
    max.SetHasUserConsent(consentInfo.IsPersonalized);
    Message::Log(Tag::Applovin, "DoNotSell : " + textOf(!consentInfo.IsPersonalized));
    Message::Log(Tag::Applovin, "HasUserConsent : " + textOf(consentInfo.IsPersonalized));
}

void AdjustConsentSettings::ApplySettings(const ConsentInfo& consentInfo) {
    AdjustThirdPartySharing sharing;
    // The options are sent as text. A European player who declined gives eea "1",
    // ad_personalization "0" and ad_user_data "0".
    const char* personalization = consentInfo.IsPersonalized ? "1" : "0";
    sharing.addGranularOption("google_dma", "eea", consentInfo.IsEuropeArea ? "1" : "0");
    sharing.addGranularOption("google_dma", "ad_personalization", personalization);
    sharing.addGranularOption("google_dma", "ad_user_data", personalization);
    OutsideServices::adjust().TrackThirdPartySharing(sharing);
    Message::Log(Tag::Adjust, "Consent Applied");
}

}  // namespace ov
