#pragma once
// Firebase's app (the dependency check, answered after a latency on a worker thread) and Firebase
// Analytics (collection switch and events, recorded with their parameter types).
#include "monetization/analytics/firebase_clients.h"
#include "services/host/services_config.h"
#include "services/sims/sim_deps.h"

namespace services {

class FirebaseAppSim : public ov::IFirebaseAppClient {
public:
    FirebaseAppSim(const ServicesConfig& config, SimDeps deps)
        : status_(config.dependencies), latency_(config.dependencyLatency), deps_(std::move(deps)) {}
    void CheckAndFixDependenciesAsync(std::function<void(ov::DependencyStatus)> onDone) override;

private:
    ov::DependencyStatus status_;
    double latency_;
    SimDeps deps_;
};

class FirebaseAnalyticsSim : public ov::IFirebaseAnalyticsClient {
public:
    explicit FirebaseAnalyticsSim(SimDeps deps) : deps_(std::move(deps)) {}
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetConsent(const std::vector<std::pair<ov::ConsentType, ov::ConsentStatus>>& consent) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<ov::FirebaseParameter>& parameters) override;

private:
    SimDeps deps_;
};

/// [{"name", "type": "long" | "double" | "string", "value"}, ...]
eng::OrderedJson firebaseParametersJson(const std::vector<ov::FirebaseParameter>& parameters);

}  // namespace services
