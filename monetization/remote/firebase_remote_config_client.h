#pragma once
// The Firebase Remote Config client calls the SDK makes. Values are texts on the service side; the
// typed reads convert them as the service does and throw std::invalid_argument for a text that is
// not of the asked type. Completions may arrive on any thread.
#include <cstdint>
#include <functional>
#include <string>

#include "monetization/sdk/boxed.h"

namespace ov {

enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };
enum class LastFetchStatus { Success, Failure, Pending };

constexpr const char* lastFetchStatusName(LastFetchStatus s) {
    switch (s) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "?";
}

struct ConfigInfo {
    ov::LastFetchStatus LastFetchStatus = ov::LastFetchStatus::Pending;
    std::string FetchTime;  // the service's own time text of the last fetch
};

class IFirebaseRemoteConfigClient {
public:
    virtual ~IFirebaseRemoteConfigClient() = default;
    /// Hands the in-app defaults over (their text forms become the default values).
    virtual void SetDefaultsAsync(const BoxedMap& defaults, std::function<void()> onDone) = 0;
    /// `completed` is false when the task ended without finishing.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(bool completed)> onDone) = 0;
    virtual ConfigInfo Info() = 0;
    virtual void ActivateAsync(std::function<void(bool activated)> onDone) = 0;

    virtual ValueSource Source(const std::string& key) = 0;
    virtual bool BooleanValue(const std::string& key) = 0;
    virtual std::int64_t LongValue(const std::string& key) = 0;
    virtual double DoubleValue(const std::string& key) = 0;
    virtual std::string StringValue(const std::string& key) = 0;
};

}  // namespace ov
