#pragma once
// Firebase Remote Config: in-app defaults, a fetch from a configurable server-side set of texts
// (fails while offline or as configured), activation, and typed reads of the texts as the service
// converts them. Completions arrive after their latencies on the completion thread.
#include <map>
#include <mutex>

#include "monetization/remote/firebase_remote_config_client.h"
#include "services/host/services_config.h"
#include "services/sims/sim_deps.h"

namespace services {

class RemoteConfigSim : public ov::IFirebaseRemoteConfigClient {
public:
    RemoteConfigSim(const ServicesConfig& config, SimDeps deps);

    void SetDefaultsAsync(const ov::BoxedMap& defaults, std::function<void()> onDone) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(bool completed)> onDone) override;
    ov::ConfigInfo Info() override;
    void ActivateAsync(std::function<void(bool activated)> onDone) override;

    ov::ValueSource Source(const std::string& key) override;
    /// "true", "1", "yes", "y", "on" (any case) and "false", "0", "no", "n", "off", "" read as bools.
    bool BooleanValue(const std::string& key) override;
    std::int64_t LongValue(const std::string& key) override;
    double DoubleValue(const std::string& key) override;
    std::string StringValue(const std::string& key) override;

    /// The service's text of a default value.
    static std::string defaultText(const ov::Boxed& value);

private:
    struct Text {
        std::string value;
        ov::ValueSource source;
    };
    Text lookup(const std::string& key);

    SimDeps deps_;
    double setDefaultsLatency_, fetchLatency_, activateLatency_;
    FetchOutcome outcome_;
    std::map<std::string, std::string> server_;
    std::mutex mutex_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool hasFetched_ = false;
    ov::ConfigInfo info_;
};

}  // namespace services
