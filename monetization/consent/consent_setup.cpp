/*
 * Enters the two consent components in the engine's type registry, each under a name equal to its
 * class name.
 */
#include "engine/data/registry.h"
#include "monetization/consent/consent_preferences_button.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/sdk_setup.h"

namespace ov {

void registerConsentTypes(eng::TypeRegistry& r) {
    r.add<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    r.add<ConsentPreferencesButton>("ConsentPreferencesButton");
}

}  // namespace ov
