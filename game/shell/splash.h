#pragma once
// The splash scene: once the privacy policy is accepted (at once on later starts) it starts the
// session's state afresh and goes to the main menu through the loading screen.
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "game/shell/loading_handler.h"
#include "game/shell/policy_subscription.h"

namespace glowcare {

class Splash : public eng::Component {
public:
    LoadingHandler* loadingHandler = nullptr;

    void OnPolicyAccepted();

    void OnEnable() override {
        policy_.subscribe([this] { OnPolicyAccepted(); });
    }
    void OnDisable() override { policy_.unsubscribe(); }

    static void fields(eng::Fields<Splash> f);

private:
    PolicySubscription policy_;
};

}  // namespace glowcare
