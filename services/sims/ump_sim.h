#pragma once
// Google's user-messaging platform as the SDK sees it. An update answers after its latency with the
// configured error or the consent status for the player's geography (the debug geography of the
// request, when given, overrides the configured one): in the EEA a form is required until the
// player has answered one; elsewhere ads may be requested at once. The form is an on-screen overlay
// that takes the application's focus while it is up. The answer (given by the simulated player
// after a while, or by a click) is written as IAB TCF strings into the preference store, where the
// SDK reads them, before the dismissal is reported. Recorded under "UMP".
#include <memory>
#include <mutex>

#include "monetization/consent/ump_client.h"
#include "services/host/ad_sim_config.h"
#include "services/sims/ad_screen/consent_form_view.h"
#include "services/sims/ad_sim_deps.h"

namespace services {

class UmpSim : public ov::IUmpClient, public std::enable_shared_from_this<UmpSim> {
public:
    UmpSim(const ConsentSim& config, AdSimDeps deps) : config_(config), deps_(std::move(deps)) {}

    void Update(const ov::ConsentRequestParameters& parameters,
                std::function<void(const ov::UmpError&)> onUpdated) override;
    bool CanRequestAds() override;
    void LoadAndShowConsentFormIfRequired(std::function<void(const ov::UmpError&)> onDismissed) override;
    void ShowPrivacyOptionsForm(std::function<void(const ov::UmpError&)> onDismissed) override;
    ov::PrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() override;

    /// The purpose string an answer stores ("1" or "0" per purpose, purpose 1 first).
    static std::string purposesOf(ConsentChoice choice, const std::string& custom);

private:
    enum class Status { Unknown, Required, NotRequired, Obtained };
    void showForm(bool privacyOptions, std::function<void(const ov::UmpError&)> onDismissed);
    void answered(ConsentChoice choice, std::function<void(const ov::UmpError&)> onDismissed);
    void raise(std::function<void(const ov::UmpError&)> callback, ov::UmpError error) const;

    ConsentSim config_;
    AdSimDeps deps_;
    mutable std::mutex mutex_;
    Status status_ = Status::Unknown;
    bool eea_ = false;
    bool formUp_ = false;  // main thread
};

}  // namespace services
