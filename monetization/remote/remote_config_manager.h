#pragma once
// The SDK's remote settings: local defaults, typed reads and the "AdsSettings" record.
#include <functional>
#include <string>

#include "monetization/remote/base_remote_config_service.h"
#include "monetization/sdk/configuration_records.h"

namespace ov {

class RemoteConfigManager {
public:
    static constexpr const char* REMOTE_KEY = "AdsSettings";

    /// Subscribes the record refresh to fetch completion, then starts the service. Called once
    /// Firebase reports its dependencies available.
    static void Initialize();
    static void AddOrUpdateValue(const std::string& key, Boxed value) {
        remoteConfig().AddOrUpdateValue(key, std::move(value));
    }
    template <class T>
    static RemoteValue<T> GetRemoteValue(const std::string& key) {
        return remoteConfig().GetRemoteValue<T>(key);
    }
    struct OnFetchComplete {
        static HandlerId add(std::function<void()> handler) {
            return remoteConfig().OnFetchComplete.add(std::move(handler));
        }
        static void remove(HandlerId id) { remoteConfig().OnFetchComplete.remove(id); }
    };

    /// The current "AdsSettings" record, built on first use.
    static const RemoteConfiguration& Configuration();
    /// Overwrites the record with the members present in the "AdsSettings" text. Outside input: a
    /// text that is not a JSON object, or a member of the wrong type, changes nothing and is logged.
    static void CreateAndUpdateConfig();
    /// Drops the record and starts over with a new, empty service.
    static void Dispose();

    static BaseRemoteConfigService& remoteConfig();
};

/// Applies an "AdsSettings" JSON text onto a record (the rule of CreateAndUpdateConfig).
void applyAdsSettings(const std::string& text, RemoteConfiguration& record);

}  // namespace ov
