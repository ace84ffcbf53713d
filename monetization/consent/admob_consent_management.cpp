/*
 * Runs the UMP consent flow and stores its outcome in the monetization preferences. Initialize
 * requests an update; OnUpdated either finishes at once or asks for the form, and
 * OnConsentFormDismissed finishes after the form. These paths end in Complete, which empties the
 * handler queue and runs it. Client answers pass through onMainThread, which ties them to the
 * current session. When the form takes the focus, time and sound can be frozen, and a handler
 * added to the same queue undoes that.
 */
#include "monetization/consent/admob_consent_management.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_runtime.h"
#include "monetization/sdk/outside_services.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {
namespace {
// Both key names come from the IAB TCF standard for consent data kept on the device, so they must
// not be renamed.
const std::string kPurposeConsents = "IABTCF_PurposeConsents";
const std::string kGdprApplies = "IABTCF_gdprApplies";
constexpr std::size_t kPurposesNeeded = 10;
// Zero-based positions of purposes 1, 2, 3, 4, 7, 9 and 10.
constexpr std::size_t kPersonalizedAdsPurposes[] = {0, 1, 2, 3, 6, 8, 9};
}  // namespace

// Queues the work for the main thread and compares sessions only when it runs there: an answer
// still queued at a reset or a new Initialize is dropped, and its completion is not called.
std::function<void(const UmpError&)> AdmobConsentManagement::onMainThread(std::function<void(const UmpError&)> work) {
    return [this, session = session_, work = std::move(work)](const UmpError& error) {
        ThreadDispatcher::Enqueue([this, session, work, error] {
            if (session == session_) work(error);
        });
    };
}

void AdmobConsentManagement::Initialize(const ConsentConfiguration& settings,
                                        std::function<void(const std::string&)> onComplete) {
    consentSettings = settings;
    ++session_;
    m_OnComplete = {std::move(onComplete)};
    MonetizationRuntime::OnAppFocus.remove(focusSubscription_);
    focusSubscription_ =
        MonetizationRuntime::OnAppFocus.add([this](bool hasFocus) { FreezeTimeScaleOnConsentShow(hasFocus); });
    OutsideServices::ump().Update(GetRequestParameters(settings.Geography != DebugGeography::Disabled),
                                  onMainThread([this](const UmpError& error) { OnUpdated(error); }));
}

void AdmobConsentManagement::OnUpdated(const UmpError& error) {
    if (error) {
        Complete("UpdateError : " + *error, false);
        return;
    }
    IUmpClient& ump = OutsideServices::ump();
    // Ads are already allowed, so no form is requested and the stored purpose preferences are left
    // as they were.
    if (ump.CanRequestAds()) {
        Complete("CanRequestAds", true);
        return;
    }
    Message::Log(Tag::Consent, "Trying to load and show consent form.");
    // Set before the request, so that the focus loss caused by the form finds it already true.
    tryingToLoadAndShowConsent = true;
    ump.LoadAndShowConsentFormIfRequired(onMainThread([this](const UmpError& e) { OnConsentFormDismissed(e); }));
}

void AdmobConsentManagement::OnConsentFormDismissed(const UmpError& error) {
    if (error) {
        Complete("ShowError : " + *error, false);
        return;
    }
    CheckPurposeConsent();
    Complete("Obtained Successfully", true);
}

void AdmobConsentManagement::Complete(const std::string& response, bool gathered) {
    // A form that never took the focus must not freeze a later, unrelated loss of focus.
    tryingToLoadAndShowConsent = false;
    // A failed run leaves the preference as it was instead of setting it to false.
    if (gathered) MonetizationPreferences::HasUserConsent.Set(true);
    // Taken out before running, so a handler that starts a new run does not disturb this loop. The
    // caller's handler was queued first, so it runs before the one that restores time scale and
    // audio.
    auto handlers = std::move(m_OnComplete);
    m_OnComplete.clear();
    for (auto& handler : handlers)
        if (handler) runLogged(Tag::Consent, [&] { handler(response); });
}

ConsentRequestParameters AdmobConsentManagement::GetRequestParameters(bool debugConsent) const {
    ConsentRequestParameters parameters;
    if (!debugConsent) return parameters;
    parameters.TagForUnderAgeOfConsent = false;
    ConsentDebugSettings debug;
    debug.DebugGeography =
        consentSettings.Geography == DebugGeography::GDPR ? UmpDebugGeography::EEA : UmpDebugGeography::Other;
    debug.TestDeviceHashedIds = consentSettings.DeviceIds;
    parameters.ConsentDebugSettings = debug;
    return parameters;
}

bool AdmobConsentManagement::CompareStringWithChars(const std::string& consent, const std::string& acquired) {
    return consent == acquired;
}

bool AdmobConsentManagement::PurposesAllowPersonalizedAds(const std::string& purposeConsents) {
    // Position 9 is read below, so fewer than 10 characters must be refused first.
    if (purposeConsents.empty() || purposeConsents.size() < kPurposesNeeded) return false;
    std::string granted;
    // For example, "1111001011" collects "1111111" and passes although purposes 5, 6 and 8 are
    // refused; "1111110111" collects "1111011" and fails on purpose 7.
    for (std::size_t position : kPersonalizedAdsPurposes) granted += purposeConsents[position];
    return CompareStringWithChars(granted, "1111111");
}

void AdmobConsentManagement::CheckPurposeConsent() {
    eng::Prefs& store = preferenceStore();
    const std::string purposes = store.GetString(kPurposeConsents, "");
    // With nothing stored the defaults are an empty string and 0, so both preferences below become
    // false.
    const int gdprApplies = store.GetInt(kGdprApplies, 0);
    Message::Log(Tag::Consent, "PurposeConsents = " + purposes + ", gdprApplies = " + std::to_string(gdprApplies));
    MonetizationPreferences::ConsentEuropeanArea.Set(gdprApplies == 1);
    MonetizationPreferences::PersonalizedAds.Set(PurposesAllowPersonalizedAds(purposes));
}

void AdmobConsentManagement::FreezeTimeScaleOnConsentShow(bool hasFocus) {
    if (!tryingToLoadAndShowConsent || hasFocus) return;
    // Cleared at the first loss of focus; a second one could otherwise save the frozen scale 0 as
    // the value to restore.
    tryingToLoadAndShowConsent = false;
    lastTimeScale = eng::Time::timeScale();
    if (consentSettings.PauseTimeScale) eng::Time::setTimeScale(0);
    eng::AudioListener::setPaused(consentSettings.MuteAudioListener);
    Message::Log(Tag::AppCycle, "TimeScale : 0");
    // No app-open ad over the form or right after it.
    AdsManager::ShowAppOpenOnLoad(false);
    AdsManager::ExtendAppOpenTime();
    m_OnComplete.push_back([this](const std::string&) {
        eng::Time::setTimeScale(lastTimeScale);
        eng::AudioListener::setPaused(false);
        Message::Log(Tag::AppCycle, "TimeScale : " + textOf(lastTimeScale));
    });
}

void AdmobConsentManagement::ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) {
    OutsideServices::ump().ShowPrivacyOptionsForm(
        onMainThread([onComplete = std::move(onComplete)](const UmpError& error) {
            // An error leaves the stored choices alone; without one the user may have changed
            // them, so they are read again.
            if (!error) CheckPurposeConsent();
            if (onComplete) onComplete(error);
        }));
}

bool AdmobConsentManagement::PrivacyOptionsRequired() {
    return OutsideServices::ump().PrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}

void AdmobConsentManagement::reset() {
    // Makes answers still on their way stale, so onMainThread drops them; the handlers cleared
    // below are not run.
    ++session_;
    MonetizationRuntime::OnAppFocus.remove(focusSubscription_);
    focusSubscription_ = 0;
    m_OnComplete.clear();
    tryingToLoadAndShowConsent = false;
    lastTimeScale = 1;
    consentSettings = {};
}

}  // namespace ov
