/*
 * Carries one network from start to ready: Initialize checks consent and starts the service, the
 * service's callback is posted to the main thread, and OnCompelete hands out the ids. Both steps
 * capture a weak reference, so a pending start does not keep the controller alive.
 */
#include "monetization/ads/ad_network_controller.h"

#include "engine/core/log.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {

AdNetworkController::AdNetworkController(std::vector<std::shared_ptr<AdUnit>> adUnits,
                                         std::shared_ptr<IAdNetworkService> network, AdNetworkInfo info)
    : adUnits_(std::move(adUnits)), adUnitInfo_(std::move(info)), adNetwork_(std::move(network)) {}

void AdNetworkController::Initialize() {
    // Nothing is remembered on this return, so Initialize has to be called again once the policy
    // is accepted.
    if (!MonetizationPreferences::PrivacyPolicy.Get()) {
        Message::LogWarning(Tag::SDK, "Ad network not started: the privacy policy has not been accepted");
        return;
    }
    // weak_from_this works only when a shared_ptr owns the controller; otherwise the lock fails
    // and the completion is lost.
    adNetwork_->Initialize(adUnitInfo_.AppKey, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->InvokeCompletionOnMainThread();
    });
}

void AdNetworkController::InvokeCompletionOnMainThread() {
    ThreadDispatcher::Enqueue([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->OnCompelete();
    });
}

void AdNetworkController::OnCompelete() {
    for (auto& unit : adUnits_) {
        AdUnitIdInfo info;
        // A unit with no configured id is skipped, so its adUnitId is not set from here.
        if (adUnitInfo_.TryGetAdUnitInfo(unit->AdType(), info) && !info.AdUnitId.empty())
            unit->Initialize(info.AdUnitId);
    }
    // Set after the loop, so on the main thread IsInitialized() means that the ids have been
    // handed out.
    isInitialized_ = true;
}

void AdNetworkController::warnMissing(const std::type_info& type) {
    eng::Log::warning("No ad found for type : " + readableTypeName(type));
}

}  // namespace ov
