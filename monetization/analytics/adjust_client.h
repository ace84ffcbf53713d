#pragma once
// The Adjust client calls the SDK makes. The attribution callback may arrive on any thread.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace ov {

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };

struct AdjustConfig {
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    /// Called with each new attribution as the text of a JSON object.
    std::function<void(const std::string& attributionJson)> AttributionChangedDelegate;
};

struct AdjustAdRevenue {
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string AdRevenueNetwork;
    std::string AdRevenueUnit;
    std::string AdRevenuePlacement;
};

/// A data-sharing choice: an optional overall switch and per-partner granular options, in order.
struct AdjustThirdPartySharing {
    std::optional<bool> IsEnabled;
    std::vector<std::tuple<std::string, std::string, std::string>> GranularOptions;  // partner, key, value
    void addGranularOption(const std::string& partner, const std::string& key, const std::string& value) {
        GranularOptions.emplace_back(partner, key, value);
    }
};

class IAdjustClient {
public:
    virtual ~IAdjustClient() = default;
    virtual void InitSdk(const AdjustConfig& config) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
    virtual void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) = 0;
};

}  // namespace ov
