#pragma once
// The GameAnalytics client calls the SDK and the game make: start-up, progression and design events,
// and its remote values with their ready flag. The ready flag may be read from any thread.
#include <string>

namespace ov {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class IGameAnalyticsClient {
public:
    virtual ~IGameAnalyticsClient() = default;
    virtual void Initialize() = 0;
    /// GameAnalytics listens to AppLovin MAX's impression-level revenue data itself.
    virtual void SubscribeMaxImpressions() = 0;
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01) = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
    virtual bool IsRemoteConfigsReady() = 0;
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace ov
