#pragma once
// The consent flow's entry points. Consent gathering is not part of this build yet: the
// user-messaging platform logs the request and never completes, and forwarding only logs.
#include <functional>
#include <string>

#include "monetization/sdk/configuration_records.h"

namespace ov {

class IUserMessagingPlatformService {
public:
    virtual ~IUserMessagingPlatformService() = default;
    virtual void Initialize(const ConsentConfiguration& settings, std::function<void(const std::string&)> onComplete) = 0;
};

class ConsentManager {
public:
    static IUserMessagingPlatformService& UMP();
    static void UpdateConsentOnMainThread();
};

}  // namespace ov
