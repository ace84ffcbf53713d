#pragma once
// The AppMetrica client calls the SDK makes. The client is thread-safe.
#include <string>
#include <utility>
#include <vector>

namespace ov {

struct AppMetricaConfig {
    std::string ApiKey;
    bool SessionsAutoTracking = true;
    bool NativeCrashReporting = true;
    bool CrashReporting = true;
    int SessionTimeout = 10;
    bool Logs = false;
    bool FirstActivationAsUpdate = false;
};

enum class AppMetricaAdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };

struct AppMetricaAdRevenue {
    double Revenue = 0;
    std::string Currency;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AdPlacementName;
    AppMetricaAdType AdType = AppMetricaAdType::Other;
    std::vector<std::pair<std::string, std::string>> Payload;
};

class IAppMetricaClient {
public:
    virtual ~IAppMetricaClient() = default;
    virtual void Activate(const AppMetricaConfig& config) = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    /// `json` is the text of a JSON object.
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
    /// An attribution another service determined, as the text of a JSON object.
    virtual void ReportExternalAttribution(const std::string& source, const std::string& json) = 0;
    virtual void ReportUnhandledException(const std::string& text) = 0;
};

}  // namespace ov
