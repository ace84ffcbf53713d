/*
 * Declares three analytics clients that share one pattern: settings are copied from the
 * configuration at construction, and calls are written to the recorder in SimDeps. AppMetricaSim
 * keeps no state beyond those dependencies. AdjustSim and GameAnalyticsSim also hold what their
 * delayed steps will deliver, and both steps are started by the client's own initialisation call.
 */
#pragma once
// AppMetrica, Adjust and GameAnalytics as the SDK and the game see them. Each records what it was
// sent; Adjust delivers an attribution and GameAnalytics becomes ready after their latencies, and
// only while the device is online (they keep trying once a second).
#include <atomic>
#include <map>

#include "monetization/analytics/adjust_client.h"
#include "monetization/analytics/appmetrica_client.h"
#include "monetization/analytics/game_analytics_client.h"
#include "services/host/services_config.h"
#include "services/sims/sim_deps.h"

namespace services {

class AppMetricaSim : public ov::IAppMetricaClient {
public:
    explicit AppMetricaSim(SimDeps deps) : deps_(std::move(deps)) {}
    void Activate(const ov::AppMetricaConfig& config) override;
    void ReportEvent(const std::string& name) override;
    void ReportEvent(const std::string& name, const std::string& json) override;
    void ReportAdRevenue(const ov::AppMetricaAdRevenue& revenue) override;
    void ReportExternalAttribution(const std::string& source, const std::string& json) override;
    void ReportUnhandledException(const std::string& text) override;

private:
    SimDeps deps_;
};

// Delivers the configured attribution after InitSdk. The delayed callback reads attribution_
// through this, so the object must stay alive until it has run.
class AdjustSim : public ov::IAdjustClient {
public:
    AdjustSim(const ServicesConfig& config, SimDeps deps)
        : attribution_(config.attribution), latency_(config.attributionLatency), deps_(std::move(deps)) {}
    void InitSdk(const ov::AdjustConfig& config) override;
    void TrackAdRevenue(const ov::AdjustAdRevenue& revenue) override;
    void TrackThirdPartySharing(const ov::AdjustThirdPartySharing& sharing) override;

private:
    // Empty when the configuration has no attribution; InitSdk then records the call and stops
    // there.
    std::optional<eng::OrderedJson> attribution_;
    double latency_;
    SimDeps deps_;
};

// Serves remote values from a fixed map once ready_ turns true. Initialize starts that change and
// ready_ never goes back to false.
class GameAnalyticsSim : public ov::IGameAnalyticsClient {
public:
    GameAnalyticsSim(const ServicesConfig& config, SimDeps deps)
        : readyAfter_(config.gameAnalyticsReadyAfter),
          values_(config.gameAnalyticsValues.begin(), config.gameAnalyticsValues.end()),
          deps_(std::move(deps)) {}
    void Initialize() override;
    void SubscribeMaxImpressions() override;
    void NewProgressionEvent(ov::GAProgressionStatus status, const std::string& progression01) override;
    void NewDesignEvent(const std::string& eventId) override;
    void NewDesignEvent(const std::string& eventId, float value) override;
    bool IsRemoteConfigsReady() override { return ready_.load(); }
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override;

private:
    std::optional<double> readyAfter_;
    // Filled at construction and not changed afterwards, so lookups need no lock.
    std::map<std::string, std::string> values_;
    SimDeps deps_;
    // Atomic because the delayed callback sets it while callers may be reading it.
    std::atomic<bool> ready_{false};
    std::atomic<bool> initialized_{false};
};

}  // namespace services
