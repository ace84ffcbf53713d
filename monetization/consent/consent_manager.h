#pragma once
// The consent flow's entry points: the user-messaging platform that gathers consent, and the
// services the derived consent is forwarded to (Firebase Analytics, AppLovin MAX, Adjust, in order).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetization/sdk/configuration_records.h"

namespace ov {

struct ConsentInfo {
    bool IsEuropeArea = false;
    bool IsPersonalized = false;
    ConsentInfo(bool isEuropeArea, bool isPersonalized) : IsEuropeArea(isEuropeArea), IsPersonalized(isPersonalized) {}
};

class IUserMessagingPlatformService {
public:
    virtual ~IUserMessagingPlatformService() = default;
    /// Gathers consent; `onComplete` gets the outcome's text on the main thread.
    virtual void Initialize(const ConsentConfiguration& settings,
                            std::function<void(const std::string&)> onComplete) = 0;
    /// `onComplete` gets nothing on success, else the error message (main thread).
    virtual void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) = 0;
    virtual bool PrivacyOptionsRequired() = 0;
};

class IConsentSettingsService {
public:
    virtual ~IConsentSettingsService() = default;
    virtual void ApplySettings(const ConsentInfo& consentInfo) = 0;
};

class ConsentManager {
public:
    static IUserMessagingPlatformService& UMP();
    static const std::vector<std::shared_ptr<IConsentSettingsService>>& ConsentServices();
    /// Posts to the main thread the forwarding of the stored consent to every service. While consent
    /// has not been obtained (an update or form error on the first run) the services are told
    /// explicitly that nothing is personalised, rather than left on their own defaults.
    static void UpdateConsentOnMainThread();
    /// Back to a fresh process (world shutdown and tests).
    static void reset();
};

}  // namespace ov
