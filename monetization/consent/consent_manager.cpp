/*
 * Holds the one consent platform object and the fixed list of services that receive its result,
 * both built on first use. The two never meet directly: the stored preferences sit between them,
 * and forwarding reads them back from there.
 */
#include "monetization/consent/consent_manager.h"

#include "monetization/consent/admob_consent_management.h"
#include "monetization/consent/consent_settings.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {
namespace {

// Returns the concrete type because reset is not part of the interface that UMP hands out.
AdmobConsentManagement& platform() {
    static AdmobConsentManagement ump;
    return ump;
}

}  // namespace

IUserMessagingPlatformService& ConsentManager::UMP() { return platform(); }

const std::vector<std::shared_ptr<IConsentSettingsService>>& ConsentManager::ConsentServices() {
    static const std::vector<std::shared_ptr<IConsentSettingsService>> services{
        std::make_shared<FirebaseConsentSettings>(), std::make_shared<ApplovinConsentSettings>(),
        std::make_shared<AdjustConsentSettings>()};
    return services;
}

void ConsentManager::UpdateConsentOnMainThread() {
    ThreadDispatcher::Enqueue([] {
        if (!MonetizationPreferences::HasUserConsent.Get())
            Message::LogWarning(Tag::Consent, "Consent has not been obtained; forwarding non-personalised settings");
        // Read when the posted task runs, not when it was posted, so a choice stored in between is
        // the one forwarded.
        const ConsentInfo info(MonetizationPreferences::ConsentEuropeanArea.Get(),
                               MonetizationPreferences::PersonalizedAds.Get());
        for (auto& service : ConsentServices()) service->ApplySettings(info);
    });
}

void ConsentManager::reset() { platform().reset(); }

}  // namespace ov
