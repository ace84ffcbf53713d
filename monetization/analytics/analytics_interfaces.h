#pragma once
// The roles an analytics network can play: started by the manager, receiving events, receiving
// ad-revenue records.
#include <string>

#include "monetization/ads/ad_revenue_info.h"
#include "monetization/sdk/boxed.h"

namespace ov {

class IAnalyticsInitialization {
public:
    virtual ~IAnalyticsInitialization() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

class IAnalyticsEventsService {
public:
    virtual ~IAnalyticsEventsService() = default;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const BoxedMap& parameters) = 0;
};

class IAnalyticsAdRevenueService {
public:
    virtual ~IAnalyticsAdRevenueService() = default;
    virtual void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) = 0;
};

}  // namespace ov
