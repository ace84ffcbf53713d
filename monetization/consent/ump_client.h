#pragma once
// The user-messaging platform client calls the consent flow makes. Its answers may arrive on a
// library thread; the calls are made on the main thread. The platform writes the IAB TCF strings
// into the app's preference store ("IABTCF_PurposeConsents", "IABTCF_gdprApplies") before it
// reports a form as dismissed.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ov {

enum class UmpDebugGeography { Disabled, EEA, NotEEA, RegulatedUSState, Other };

struct ConsentDebugSettings {
    UmpDebugGeography DebugGeography = UmpDebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    std::optional<ov::ConsentDebugSettings> ConsentDebugSettings;
};

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

/// Empty on success, else the error message.
using UmpError = std::optional<std::string>;

class IUmpClient {
public:
    virtual ~IUmpClient() = default;
    virtual void Update(const ConsentRequestParameters& parameters, std::function<void(const UmpError&)> onUpdated) = 0;
    virtual bool CanRequestAds() = 0;
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(const UmpError&)> onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(std::function<void(const UmpError&)> onDismissed) = 0;
    virtual ov::PrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() = 0;
};

}  // namespace ov
