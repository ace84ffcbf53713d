#pragma once
// Firebase Analytics: events, ad revenue, and the gate for remote configuration.
#include <atomic>
#include <memory>
#include <vector>

#include "monetization/analytics/analytics_interfaces.h"
#include "monetization/analytics/firebase_clients.h"

namespace ov {

class FirebaseAnalyticsNetwork : public IAnalyticsInitialization,
                                 public IAnalyticsEventsService,
                                 public IAnalyticsAdRevenueService,
                                 public std::enable_shared_from_this<FirebaseAnalyticsNetwork> {
public:
    /// Asks Firebase to check its dependencies; when they are available (on the main thread),
    /// enables collection, starts remote configuration and becomes initialised.
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_.load(); }
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const BoxedMap& parameters) override;
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

    /// Integers become integer parameters, floating-point numbers floating-point ones, nested maps
    /// are dropped with a warning and anything else is sent as its text.
    static std::vector<FirebaseParameter> ConvertToFirebaseParameters(const BoxedMap& parameters);

private:
    void OnDependencyStatus(DependencyStatus status);
    std::atomic<bool> isInitialized_{false};
};

}  // namespace ov
