#pragma once
// One ad network's registry: starts the network and, once it reports ready, hands each of its units
// its ad-unit id (on the main thread). Lookups by unit kind find the first unit of that kind.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "monetization/ads/ad_network_service.h"
#include "monetization/ads/ad_units.h"
#include "monetization/sdk/configuration_records.h"

namespace ov {

class AdNetworkController : public std::enable_shared_from_this<AdNetworkController> {
public:
    AdNetworkController(std::vector<std::shared_ptr<AdUnit>> adUnits, std::shared_ptr<IAdNetworkService> network,
                        AdNetworkInfo info);

    bool IsInitialized() const { return isInitialized_; }
    const std::vector<std::shared_ptr<AdUnit>>& adUnits() const { return adUnits_; }
    const AdNetworkInfo& adUnitInfo() const { return adUnitInfo_; }

    /// Starts the network, unless the privacy policy has not been accepted yet (nothing may be
    /// asked of an ad network before then).
    void Initialize();
    /// The network's readiness callback, from any thread: posts OnCompelete to the main thread.
    void InvokeCompletionOnMainThread();
    /// Main thread: initialises every unit that has an ad-unit id, then marks the registry ready.
    void OnCompelete();

    /// The first unit of kind T (or derived from it); nullptr with the engine warning
    /// "No ad found for type : T" when there is none.
    template <class T>
    T* GetAdType() const {
        T* found = nullptr;
        TryGetAdType(found);
        return found;
    }
    template <class T>
    bool TryGetAdType(T*& result) const {
        for (auto& unit : adUnits_)
            if (auto* t = dynamic_cast<T*>(unit.get())) {
                result = t;
                return true;
            }
        result = nullptr;
        warnMissing(typeid(T));
        return false;
    }

private:
    static void warnMissing(const std::type_info& type);
    bool isInitialized_ = false;
    std::vector<std::shared_ptr<AdUnit>> adUnits_;
    AdNetworkInfo adUnitInfo_;
    std::shared_ptr<IAdNetworkService> adNetwork_;
};

}  // namespace ov
