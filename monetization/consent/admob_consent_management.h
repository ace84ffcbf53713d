#pragma once
// Consent through the user-messaging platform: refreshes the consent information, shows the consent
// form where one is required, and derives from the IAB TCF strings the platform stored whether
// GDPR applies and whether every purpose personalised ads need was granted. While the form is up
// (the app has lost its focus to it) play is frozen and muted; the completion restores both.
//
// Only an outcome that reflects the player's consent (ads may be requested, or a form answered)
// marks consent as gathered; an update or form error completes the flow with its text and leaves
// the flag as it was, so a failure is never recorded as consent.
#include <functional>
#include <string>
#include <vector>

#include "monetization/consent/consent_manager.h"
#include "monetization/consent/ump_client.h"
#include "monetization/sdk/handler_list.h"

namespace ov {

class AdmobConsentManagement : public IUserMessagingPlatformService {
public:
    ConsentConfiguration consentSettings;
    std::vector<std::function<void(const std::string&)>> m_OnComplete;
    bool tryingToLoadAndShowConsent = false;
    float lastTimeScale = 1;

    void Initialize(const ConsentConfiguration& settings, std::function<void(const std::string&)> onComplete) override;
    void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) override;
    bool PrivacyOptionsRequired() override;

    ConsentRequestParameters GetRequestParameters(bool debugConsent) const;
    /// Reads the TCF strings and stores ConsentEuropeanArea and PersonalizedAds.
    static void CheckPurposeConsent();
    /// Equal length and equal characters one by one.
    static bool CompareStringWithChars(const std::string& consent, const std::string& acquired);
    /// Purposes 1, 2, 3, 4, 7, 9 and 10 all granted in a string of at least 10 purposes.
    static bool PurposesAllowPersonalizedAds(const std::string& purposeConsents);
    void FreezeTimeScaleOnConsentShow(bool hasFocus);

    /// Forgets the flow in progress; answers still on their way are dropped.
    void reset();

private:
    void OnUpdated(const UmpError& error);
    void OnConsentFormDismissed(const UmpError& error);
    void Complete(const std::string& response, bool gathered);
    /// A platform callback that runs `work` on the main thread, unless the flow was reset meanwhile.
    std::function<void(const UmpError&)> onMainThread(std::function<void(const UmpError&)> work);

    HandlerId focusSubscription_ = 0;
    unsigned session_ = 0;
};

}  // namespace ov
