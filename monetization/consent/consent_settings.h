#pragma once
// Where the derived consent goes: Firebase Analytics' consent types, AppLovin MAX's privacy flags and
// Adjust's data-sharing options for Google's DMA. Main thread.
#include "monetization/consent/consent_manager.h"

namespace ov {

class FirebaseConsentSettings : public IConsentSettingsService {
public:
    void ApplySettings(const ConsentInfo& consentInfo) override;
};

/// Silent where MAX is not running (low-memory devices under the remote switch).
class ApplovinConsentSettings : public IConsentSettingsService {
public:
    void ApplySettings(const ConsentInfo& consentInfo) override;
};

class AdjustConsentSettings : public IConsentSettingsService {
public:
    void ApplySettings(const ConsentInfo& consentInfo) override;
};

}  // namespace ov
