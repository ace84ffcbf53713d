/*
 * Serves typed settings from Firebase Remote Config, backed by locally registered defaults.
 * Initialize starts a chain: the defaults are handed over, then a fetch, a status check and an
 * activation follow, and the fetch-complete handlers run last. Each client completion is passed
 * through ThreadDispatcher before it touches the service, since it may arrive on another thread.
 * Reads do not wait for this chain: they take Firebase's value, a local default or a zero value,
 * in that order of preference.
 */
#include "monetization/remote/firebase_remote_config_service.h"

#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/sdk/outside_services.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {
namespace {
constexpr std::size_t kInitialCapacity = 16;

// Each literal is picked for its exact type, because that type selects the variant alternative. A
// plain 0.0 in the Single case would make a double box, and holds would then turn float defaults
// away.
Boxed zeroOf(TypeCode code) {
    switch (code) {
        case TypeCode::Boolean:
            return false;
        case TypeCode::Int32:
            return std::int32_t{0};
        case TypeCode::Int64:
            return std::int64_t{0};
        case TypeCode::Single:
            return 0.0f;
        case TypeCode::Double:
            return 0.0;
        case TypeCode::String:
            return std::string();
    }
    return {};
}

// Compares types only, by variant index. A default boxed as int32 has index 2 and the Int64 zero
// has index 3, so the two do not match even though the number would fit.
bool holds(const Boxed& value, TypeCode code) { return value.value().index() == zeroOf(code).value().index(); }

Boxed readFirebase(IFirebaseRemoteConfigClient& client, const std::string& key, TypeCode code) {
    switch (code) {
        case TypeCode::Boolean:
            return client.BooleanValue(key);
        case TypeCode::Int32: {
            std::int64_t v = client.LongValue(key);
            // The client offers only a 64-bit integer read. A value such as 3000000000 is above
            // 2147483647 and throws here, so the caller falls back to its local default instead of
            // getting a wrapped number.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                throw std::out_of_range("value " + std::to_string(v) + " does not fit a 32-bit integer");
            return static_cast<std::int32_t>(v);
        }
        case TypeCode::Int64:
            return client.LongValue(key);
        case TypeCode::Single:
            return static_cast<float>(client.DoubleValue(key));
        case TypeCode::Double:
            return client.DoubleValue(key);
        case TypeCode::String:
            return client.StringValue(key);
    }
    return {};
}

void logRead(const char* step, const std::string& key, const RemoteValue<Boxed>& v) {
    Message::Log(Tag::Firebase, std::string(step) + " RemoteValue of key '" + key + "' is '" + textOf(v.Value) +
                                    "' with source '" + fetchSourceName(v.Source) + "'");
}

}  // namespace

FirebaseRemoteConfigService::FirebaseRemoteConfigService() { defaults.reserve(kInitialCapacity); }

void FirebaseRemoteConfigService::Initialize() {
    eng::Log::info("Enabling firebase RemoteConfig");
    // The service must be owned by a shared_ptr, or shared_from_this throws. The captured copy
    // keeps it alive until the completion has run, even if its owner has let go of it meanwhile.
    auto self = shared_from_this();
    OutsideServices::firebaseRemoteConfig().SetDefaultsAsync(
        defaults, [self] { ThreadDispatcher::Enqueue([self] { self->FetchDataAsync(); }); });
}

void FirebaseRemoteConfigService::FetchDataAsync() {
    eng::Log::info("RemoteConfig Fetching remote data...");
    auto self = shared_from_this();
    // A cache expiration of zero asks the server again on each fetch instead of reusing a recent
    // result.
    OutsideServices::firebaseRemoteConfig().FetchAsync(0, [self](bool completed) {
        ThreadDispatcher::Enqueue([self, completed] { self->FetchComplete(completed); });
    });
}

// Both failure exits return before activation, so the fetch-complete handlers do not run and no
// newly fetched values come into use.
void FirebaseRemoteConfigService::FetchComplete(bool taskCompleted) {
    if (!taskCompleted) {
        eng::Log::error("RemoteConfig Retrieval hasn't finished.");
        return;
    }
    auto& client = OutsideServices::firebaseRemoteConfig();
    ConfigInfo info = client.Info();
    if (info.LastFetchStatus != LastFetchStatus::Success) {
        eng::Log::error(std::string("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : ") +
                        lastFetchStatusName(info.LastFetchStatus));
        return;
    }
    auto self = shared_from_this();
    // The time text is captured by value because info is a local that may be gone when the
    // callback runs. The activation flag is ignored, so handlers are notified whether it is true
    // or false.
    client.ActivateAsync([self, fetchTime = info.FetchTime](bool) {
        ThreadDispatcher::Enqueue([self, fetchTime] {
            eng::Log::info("RemoteConfig data loaded and ready for use. Last fetch time " + fetchTime + ".");
            self->InvokeOnFetchComplete();
        });
    });
}

void FirebaseRemoteConfigService::AddOrUpdateValue(const std::string& key, Boxed value) {
    // The pointer leads into the map's own storage: assigning through it keeps the key's position
    // and leaves the size unchanged.
    if (Boxed* existing = defaults.find(key)) {
        *existing = std::move(value);
        Message::LogWarning(Tag::Firebase, "RemoteKey Updated : " + key);
    } else {
        defaults.set(key, std::move(value));
        Message::Log(Tag::Firebase, "RemoteKey Added : " + key);
    }
    eng::Log::info("defaults length " + std::to_string(defaults.size()));
}

RemoteValue<Boxed> FirebaseRemoteConfigService::GetBoxedRemoteValue(const std::string& key, TypeCode code) {
    RemoteValue<Boxed> result(zeroOf(code), FetchSource::StaticValue);
    const Boxed* local = defaults.find(key);
    if (AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>()) {
        // Becomes true only after both client calls have returned, so a throw from either one
        // leaves the remote value unused.
        bool read = false;
        RemoteValue<Boxed> remote;
        runCatching(
            [&] {
                auto& client = OutsideServices::firebaseRemoteConfig();
                // The cast relies on ValueSource and FetchSource using the same numbers 0, 1 and
                // 2.
                FetchSource source = static_cast<FetchSource>(client.Source(key));
                remote = RemoteValue<Boxed>(readFirebase(client, key, code), source);
                read = true;
            },
            [&](const std::exception& e) {
                Message::LogError(Tag::Firebase, "1st RemoteValue of key '" + key + "' failed!");
                Message::LogException(Tag::Firebase, e);
            });
        // Keys registered after Firebase took its defaults are unknown to it; they keep their local default.
        if (read && !(remote.Source == FetchSource::StaticValue && local)) {
            logRead("1st", key, remote);
            return remote;
        }
    }
    if (local) {
        // Defaults are not converted to the asked type. An int32 default of 30 read as Int64 is
        // logged as an error, and the caller gets 0 with source StaticValue.
        if (holds(*local, code)) {
            result = RemoteValue<Boxed>(*local, FetchSource::DefaultValue);
            logRead("2nd", key, result);
            return result;
        }
        Message::LogError(Tag::Firebase, "RemoteValue of key '" + key + "' is registered as " + local->typeName() +
                                             ", not read as " + zeroOf(code).typeName());
    }
    logRead("3rd", key, result);
    return result;
}

}  // namespace ov
