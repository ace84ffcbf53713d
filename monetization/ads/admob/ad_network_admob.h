#pragma once
// Starts Google Mobile Ads (events off the main thread) and, after it, the immersive in-game
// display ads. The application id comes from the app's manifest, not from the registry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/ads/ad_network_service.h"

namespace ov {

class AdNetworkAdmob : public IAdNetworkService, public std::enable_shared_from_this<AdNetworkAdmob> {
public:
    /// The hashed ids of the two AdMob test devices.
    static const std::vector<std::string> TestDeviceIds;

    void Initialize(const std::string& appID, std::function<void()> onInitialized) override;
    /// Main thread.
    void HandleInitCompleteAction();

private:
    void SetConfigurations();
    std::function<void()> onInitialized_;
};

}  // namespace ov
