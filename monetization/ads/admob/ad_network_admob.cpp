/*
 * Starts the AdMob library: request configuration first, then the app-wide switches, then the
 * start itself. The completion is posted to the main thread, where the stored callback tells the
 * caller and the immersive ads are started after it.
 */
#include "monetization/ads/admob/ad_network_admob.h"

#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/outside_services.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {

const std::vector<std::string> AdNetworkAdmob::TestDeviceIds{"5AAE3BB44E8D1D8F6981E250D6292B81",
                                                             "E81D3B6F2A9C0E57B4D1F8A6C3E92B05"};

void AdNetworkAdmob::Initialize(const std::string&, std::function<void()> onInitialized) {
    // Stored before the library starts, because HandleInitCompleteAction reads it when the
    // completion comes in.
    onInitialized_ = std::move(onInitialized);
    // Applied before the start, so the configuration is in place before the registry is told that
    // it may load ads.
    SetConfigurations();
    IAdmobClient& admob = OutsideServices::admob();
    admob.SetiOSAppPauseOnBackground(true);
    // With this off, ad events come in on library threads, which is why the units wrap their
    // handlers in onMainThread.
    admob.SetRaiseAdEventsOnMainThread(false);
    // The completion arrives on a library thread; the immersive start-up is a client call.
    admob.Initialize([weak = weak_from_this()] {
        ThreadDispatcher::Enqueue([weak] {
            // If this service was destroyed while the library was starting, the completion is
            // ignored.
            if (auto self = weak.lock()) self->HandleInitCompleteAction();
        });
    });
    Message::Log(Tag::Admob, "Initializing...");
}

void AdNetworkAdmob::SetConfigurations() {
    RequestConfiguration configuration;
    configuration.TestDeviceIds = TestDeviceIds;
    configuration.TagForUnderAgeOfConsent = false;
    configuration.TagForChildDirectedTreatment = false;
    OutsideServices::admob().SetRequestConfiguration(configuration);
}

void AdNetworkAdmob::HandleInitCompleteAction() {
    Message::Log(Tag::Admob, "Successfully initialized");
    // The method is public and may run before Initialize has stored a callback; calling an empty
    // std::function would throw.
    if (onInitialized_) onInitialized_();
    OutsideServices::admob().InitializeImmersive(
        [] { Message::Log(Tag::Admob, "Immersive Successfully initialized"); });
}

}  // namespace ov
