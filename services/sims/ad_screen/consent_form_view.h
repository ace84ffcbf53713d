#pragma once
// The simulated consent form (and privacy-options form) on screen: a card over a dimmed game with
// "Consent", "Do not consent" and "Manage options" (which confirms the configured custom choice).
//
// Object names (automation): ConsentForm; its buttons ConsentFormConsent, ConsentFormDoNotConsent,
// ConsentFormManageOptions.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace services {

enum class ConsentChoice { All, None, Custom };

class ConsentFormView : public eng::Component {
public:
    static ConsentFormView* open(eng::World& world, bool privacyOptions, std::function<void(ConsentChoice)> answered);
    /// Answers as the player would (the configured simulated player, or a button).
    void answer(ConsentChoice choice);
    std::shared_ptr<const bool> alive() const { return alive_; }
    ~ConsentFormView() override { *alive_ = false; }

private:
    void build(bool privacyOptions);
    std::function<void(ConsentChoice)> answered_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
