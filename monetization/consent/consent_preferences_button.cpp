/*
 * Ties a button to the platform's privacy options: visibility is decided in Start, and a press
 * runs from toast to form to forwarding, with isLoading turning away presses until the form has
 * answered.
 */
#include "monetization/consent/consent_preferences_button.h"

#include "monetization/consent/consent_manager.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/mobile_toast.h"

namespace ov {

void ConsentPreferencesButton::fields(eng::Fields<ConsentPreferencesButton> f) {
    f.add("buttonParent", &ConsentPreferencesButton::buttonParent);
    f.method("OpenSettings", &ConsentPreferencesButton::OpenSettings);
}

void ConsentPreferencesButton::Start() {
    if (buttonParent) buttonParent->SetActive(ConsentManager::UMP().PrivacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
    if (isLoading) return;
    // Set before the form is requested, so that an answer arriving within the call still leaves it
    // false.
    isLoading = true;
    MobileToast::Show("Loading Consent!", false);
    // The new choice is forwarded even when the button has gone meanwhile.
    auto loaded = life_.guard([this] { isLoading = false; });
    ConsentManager::UMP().ShowPrivacyOptionsForm([loaded](const std::optional<std::string>& error) {
        // Runs on success and error alike, so a form that failed can be opened again.
        loaded();
        if (error)
            Message::LogError(Tag::Consent, "Failed to show privacy options with error : " + *error);
        else
            ConsentManager::UpdateConsentOnMainThread();
    });
}

}  // namespace ov
