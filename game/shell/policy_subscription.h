#pragma once
// A subscription to the SDK's policy-accepted event for the length of a component's enabled time.
// The event calls a new subscriber at once when the policy was accepted at an earlier start.
#include <functional>

#include "monetization/sdk/monetization_services.h"

namespace glowcare {

class PolicySubscription {
public:
    PolicySubscription() = default;
    PolicySubscription(const PolicySubscription&) = delete;
    PolicySubscription& operator=(const PolicySubscription&) = delete;
    ~PolicySubscription() { unsubscribe(); }

    void subscribe(std::function<void()> handler) {
        unsubscribe();
        id_ = ov::MonetizationServices::SDK::OnPolicyAccepted::add(std::move(handler));
    }
    void unsubscribe() {
        if (id_) ov::MonetizationServices::SDK::OnPolicyAccepted::remove(id_);
        id_ = 0;
    }

private:
    ov::HandlerId id_ = 0;
};

}  // namespace glowcare
