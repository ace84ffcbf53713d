/*
 * Starts MAX through the shared client and passes the outcome on. Initialize either stops at the
 * low-memory check or stores the caller's callback, sets the client's options and asks MAX to
 * start. OnSdkInitialized later receives the result, runs the callback on success and sends a
 * report to AppMetrica either way.
 */
#include "monetization/ads/applovin/ad_network_applovin.h"

#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

bool AdNetworkAppLovin::DisabledOnThisDevice() {
    if (!RemoteConfigManager::Configuration().DisableMaxOn2GBDevices) return false;
    const eng::Device* device = eng::World::current().system<eng::Device>();
    // The limit is inclusive: 2048 MB counts as low memory, 2049 does not. Without a device system
    // the answer is false, so MAX is started.
    return device && device->systemMemorySize() <= kLowMemoryMB;
}

void AdNetworkAppLovin::Initialize(const std::string&, std::function<void()> onInitialized) {
    if (DisabledOnThisDevice()) {
        Message::LogWarning(Tag::Applovin,
                            "Failed to initialize MAX because 2GB devices are disabled via remote config!");
        // The caller gets no callback on this path, nor after a failed start-up.
        return;
    }
    callback = std::move(onInitialized);
    Message::Log(Tag::Applovin, "Initializing...");
    IMaxClient& max = OutsideServices::max();
    if (AdsManager::TestAds)
        if (auto id = MonetizationConstants::GetAdvertisingID()) max.SetTestDeviceAdvertisingIdentifiers({*id});
    max.SetInvokeEventsOnUnityMainThread(false);
    max.SetVerboseLogging(MonetizationConstants::UseLogs());
    // The event holds only a weak pointer, so it is dropped if this object is gone by then.
    // weak_from_this needs the object to be owned by a shared_ptr; otherwise the pointer is empty
    // and no result is handled.
    max.InitializeSdk([weak = weak_from_this()](const MaxSdkConfiguration& configuration) {
        if (auto self = weak.lock()) self->OnSdkInitialized(configuration);
    });
}

void AdNetworkAppLovin::OnSdkInitialized(const MaxSdkConfiguration& configuration) {
    if (configuration.IsSuccessfullyInitialized) {
        if (callback) callback();
        Message::Log(Tag::Applovin, "Successfully Initialized");
    } else {
        Message::LogError(Tag::Applovin, "MAX reported a failed start-up; AppLovin ads stay off for this session");
    }
    CountryFound = !configuration.CountryCode.empty();
    const BoxedMap report{{"Applovin", BoxedMap{{"Initialized", configuration.IsSuccessfullyInitialized},
                                                {"CountryFound", CountryFound.load()}}}};
    OutsideServices::appMetrica().ReportEvent("Monetization", toJson(report).dump());
}

}  // namespace ov
