/*
 * Simulates a consent flow in which Update settles status_ and eea_, the two form calls decide
 * from them whether showForm may open a form, and answered() stores the choice and reports the
 * dismissal. Delayed steps go through deps_.onScreen and hold only a weak pointer, so they do
 * nothing once the simulator is gone. mutex_ guards status_ and eea_ because the getters may be
 * called from other threads, and it is released before callbacks are raised. Results reach the
 * caller through raise(), where std::nullopt means success.
 */
#include "services/sims/ump_sim.h"

#include "engine/core/world.h"
#include "engine/data/prefs.h"

namespace services {
namespace {
constexpr const char* kService = "UMP";
const std::string kPurposeConsents = "IABTCF_PurposeConsents";
const std::string kGdprApplies = "IABTCF_gdprApplies";
const std::string kTcString = "IABTCF_TCString";
constexpr std::size_t kPurposeCount = 11;

const char* debugGeographyName(ov::UmpDebugGeography g) {
    constexpr const char* names[] = {"Disabled", "EEA", "NotEEA", "RegulatedUSState", "Other"};
    // The enum value is the index, so the names must keep the enum's order.
    return names[static_cast<int>(g)];
}

eng::Prefs& prefsOf(eng::World& world) { return world.require<eng::Prefs>(); }

}  // namespace

// All gives "11111111111" and None eleven zeros; Custom passes the configured string through as it
// is.
std::string UmpSim::purposesOf(ConsentChoice choice, const std::string& custom) {
    switch (choice) {
        case ConsentChoice::All:
            return std::string(kPurposeCount, '1');
        case ConsentChoice::None:
            return std::string(kPurposeCount, '0');
        case ConsentChoice::Custom:
            return custom;
    }
    return "";
}

void UmpSim::raise(std::function<void(const ov::UmpError&)> callback, ov::UmpError error) const {
    // An empty callback is dropped here, so callers need not test for one. The job owns copies of
    // both values because it may run after this call has returned.
    if (callback) deps_.raise([callback, error] { callback(error); });
}

void UmpSim::Update(const ov::ConsentRequestParameters& parameters,
                    std::function<void(const ov::UmpError&)> onUpdated) {
    eng::OrderedJson payload{{"tagForUnderAgeOfConsent", parameters.TagForUnderAgeOfConsent}};
    bool eea = config_.geography == ConsentSim::Geography::EEA;
    if (parameters.ConsentDebugSettings) {
        payload["debugGeography"] = debugGeographyName(parameters.ConsentDebugSettings->DebugGeography);
        payload["testDeviceHashedIds"] = parameters.ConsentDebugSettings->TestDeviceHashedIds;
        // Disabled keeps the configured geography. Other debug values replace it, and only EEA
        // counts as the EEA: RegulatedUSState makes eea false even if the configuration says EEA.
        if (parameters.ConsentDebugSettings->DebugGeography != ov::UmpDebugGeography::Disabled)
            eea = parameters.ConsentDebugSettings->DebugGeography == ov::UmpDebugGeography::EEA;
    }
    deps_.sim.recorder->record(kService, "Update", std::move(payload));
    // weak_from_this() gives a usable pointer only if a shared_ptr owns the simulator; otherwise
    // the job would return without answering.
    std::weak_ptr<UmpSim> weak = weak_from_this();
    // The answer is worked out on the main thread (it reads and writes the preference store) and
    // delivered on the library thread.
    deps_.onScreen(config_.updateLatency, [weak, eea, onUpdated] {
        auto self = weak.lock();
        if (!self) return;
        // Both causes are checked when the answer is due, and a configured error wins over the
        // network one. A failed update leaves status_ alone, so consent obtained earlier still
        // allows ads.
        if (self->config_.updateError || !self->deps_.sim.online()) {
            const std::string error = self->config_.updateError.value_or("Network error");
            self->deps_.sim.recorder->record(kService, "UpdateFailed", {{"error", error}});
            self->raise(onUpdated, error);
            return;
        }
        eng::Prefs& prefs = prefsOf(*self->deps_.world);
        // answered() writes this key, so its presence means that a form was answered against this
        // store, possibly by an earlier simulator.
        const bool answeredBefore = prefs.HasKey(kTcString);
        Status status = Status::NotRequired;
        if (eea)
            status = answeredBefore || !self->config_.formRequired ? Status::Obtained : Status::Required;
        else
            prefs.SetInt(kGdprApplies, 0);
        {
            std::lock_guard lock(self->mutex_);
            self->eea_ = eea;
            self->status_ = status;
        }
        // Indexed by Status, so the order must match the enum in the header.
        constexpr const char* names[] = {"Unknown", "Required", "NotRequired", "Obtained"};
        self->deps_.sim.recorder->record(
            kService, "Updated",
            {{"geography", eea ? "EEA" : "Other"}, {"consentStatus", names[static_cast<int>(status)]}});
        self->raise(onUpdated, std::nullopt);
    });
}

bool UmpSim::CanRequestAds() {
    std::lock_guard lock(mutex_);
    // Unknown and Required both refuse, so this is false until an update succeeds and any required
    // form is answered.
    return status_ == Status::Obtained || status_ == Status::NotRequired;
}

ov::PrivacyOptionsRequirementStatus UmpSim::PrivacyOptionsRequirementStatus() {
    std::lock_guard lock(mutex_);
    if (status_ == Status::Unknown) return ov::PrivacyOptionsRequirementStatus::Unknown;
    // Depends on the geography and not on the answer: in the EEA it stays Required after a form
    // was answered, so the player can reopen the choice.
    return eea_ ? ov::PrivacyOptionsRequirementStatus::Required : ov::PrivacyOptionsRequirementStatus::NotRequired;
}

void UmpSim::LoadAndShowConsentFormIfRequired(std::function<void(const ov::UmpError&)> onDismissed) {
    deps_.sim.recorder->record(kService, "LoadAndShowConsentFormIfRequired");
    bool required = false;
    {
        std::lock_guard lock(mutex_);
        required = status_ == Status::Required;
    }
    // This also covers Unknown: called before a successful Update, it reports a dismissal without
    // an error and shows nothing.
    if (!required) {
        deps_.sim.recorder->record(kService, "ConsentFormDismissed", {{"shown", false}});
        raise(std::move(onDismissed), std::nullopt);
        return;
    }
    showForm(false, std::move(onDismissed));
}

void UmpSim::ShowPrivacyOptionsForm(std::function<void(const ov::UmpError&)> onDismissed) {
    deps_.sim.recorder->record(kService, "ShowPrivacyOptionsForm");
    // The getter takes mutex_ itself, so it must not be called with the lock held.
    if (PrivacyOptionsRequirementStatus() != ov::PrivacyOptionsRequirementStatus::Required) {
        const std::string error = "Privacy options form is not required.";
        deps_.sim.recorder->record(kService, "PrivacyOptionsFormFailed", {{"error", error}});
        raise(std::move(onDismissed), error);
        return;
    }
    showForm(true, std::move(onDismissed));
}

void UmpSim::showForm(bool privacyOptions, std::function<void(const ov::UmpError&)> onDismissed) {
    std::weak_ptr<UmpSim> weak = weak_from_this();
    deps_.onScreen(config_.formLatency, [weak, privacyOptions, onDismissed] {
        auto self = weak.lock();
        if (!self) return;
        // Checked when the form is due, not when it was asked for: of two requests made within one
        // latency, the first opens a form and the second gets the error if that form is still up.
        if (self->config_.formError || self->formUp_) {
            const std::string error = self->config_.formError.value_or("A form is already being shown.");
            self->deps_.sim.recorder->record(kService, "FormFailed", {{"error", error}});
            self->raise(onDismissed, error);
            return;
        }
        self->formUp_ = true;
        self->deps_.sim.recorder->record(kService, "FormShown", {{"privacyOptions", privacyOptions}});
        auto* form =
            ConsentFormView::open(*self->deps_.world, privacyOptions, [weak, onDismissed](ConsentChoice choice) {
                if (auto s = weak.lock()) s->answered(choice, onDismissed);
            });
        // The form is a window of its own: the app loses its focus while it is up.
        self->deps_.world->setApplicationFocus(false);
        // With Player no answer is scheduled, and the form stays up until it is clicked.
        if (self->config_.answer == ConsentSim::Answer::Player) return;
        const ConsentChoice choice = self->config_.answer == ConsentSim::Answer::All    ? ConsentChoice::All
                                     : self->config_.answer == ConsentSim::Answer::None ? ConsentChoice::None
                                                                                        : ConsentChoice::Custom;
        // The player may click before the timer fires. The alive flag is held apart from the form
        // pointer so that it can be tested before the pointer is used.
        self->deps_.onScreen(self->config_.answerAfter, [form, alive = form->alive(), choice] {
            if (*alive) form->answer(choice);
        });
    });
}

void UmpSim::answered(ConsentChoice choice, std::function<void(const ov::UmpError&)> onDismissed) {
    const std::string purposes = purposesOf(choice, config_.purposeConsents);
    eng::Prefs& prefs = prefsOf(*deps_.world);
    bool eea = false;
    {
        std::lock_guard lock(mutex_);
        eea = eea_;
        // Set before the dismissal is raised, so CanRequestAds() is already true inside the
        // callback.
        status_ = Status::Obtained;
    }
    prefs.SetString(kPurposeConsents, purposes);
    prefs.SetInt(kGdprApplies, eea ? 1 : 0);
    // Update tests only for the presence of this key, so a refusal counts as answered too: None
    // stores "CQ00000000000AAGLOWCARE".
    prefs.SetString(kTcString, "CQ" + purposes + "AAGLOWCARE");
    // Cleared before the callback is raised, so that the callback can ask for another form.
    formUp_ = false;
    constexpr const char* names[] = {"all", "none", "custom"};
    deps_.sim.recorder->record(
        kService, "FormAnswered",
        {{"answer", names[static_cast<int>(choice)]}, {"purposeConsents", purposes}, {"gdprApplies", eea ? 1 : 0}});
    deps_.world->setApplicationFocus(true);
    raise(std::move(onDismissed), std::nullopt);
}

}  // namespace services
