#pragma once
// Starts AppLovin MAX (events off the main thread). On devices with at most 2 GB of memory, while
// the remote switch says so, MAX is never started. Only a start-up that MAX reports successful
// marks the AppLovin registry initialised.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "monetization/ads/ad_network_service.h"
#include "monetization/ads/applovin/max_client.h"

namespace ov {

class AdNetworkAppLovin : public IAdNetworkService, public std::enable_shared_from_this<AdNetworkAppLovin> {
public:
    static constexpr int kLowMemoryMB = 2048;

    std::atomic<bool> CountryFound{false};

    void Initialize(const std::string& appID, std::function<void()> onInitialized) override;
    /// MAX's SDK-initialised event (any thread).
    void OnSdkInitialized(const MaxSdkConfiguration& configuration);

    /// The remote switch is on and the device has at most 2048 MB of system memory.
    static bool DisabledOnThisDevice();

private:
    std::function<void()> callback;
};

}  // namespace ov
