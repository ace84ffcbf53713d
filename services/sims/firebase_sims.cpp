/*
 * Records Firebase calls and answers the dependency check with a configured status after a delay.
 * Analytics calls end at the record and have no delayed part. Event parameters go through
 * firebaseParametersJson, which keeps each value's type beside the value.
 */
#include "services/sims/firebase_sims.h"

namespace services {
namespace {
constexpr const char* kApp = "FirebaseApp";
constexpr const char* kAnalytics = "FirebaseAnalytics";
}  // namespace

void FirebaseAppSim::CheckAndFixDependenciesAsync(std::function<void(ov::DependencyStatus)> onDone) {
    deps_.recorder->record(kApp, "CheckAndFixDependenciesAsync");
    auto recorder = deps_.recorder;
    // Status, recorder and callback are captured by value, so the answer doesn't need this object
    // to exist any more.
    deps_.completions->after(latency_, [recorder, status = status_, onDone = std::move(onDone)] {
        recorder->record(kApp, "DependencyStatus", {{"status", dependencyStatusName(status)}});
        if (onDone) onDone(status);
    });
}

eng::OrderedJson firebaseParametersJson(const std::vector<ov::FirebaseParameter>& parameters) {
    eng::OrderedJson out = eng::OrderedJson::array();
    for (auto& p : parameters) {
        // Indexed by the variant's active alternative, so the names must follow the order of the
        // variant's types. A parameter level holding the integer 3 becomes name "level", type
        // "long", value 3.
        static constexpr const char* kTypes[] = {"long", "double", "string"};
        eng::OrderedJson entry{{"name", p.name}, {"type", kTypes[p.value.index()]}};
        std::visit([&](const auto& v) { entry["value"] = v; }, p.value);
        out.push_back(std::move(entry));
    }
    return out;
}

void FirebaseAnalyticsSim::SetAnalyticsCollectionEnabled(bool enabled) {
    deps_.recorder->record(kAnalytics, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void FirebaseAnalyticsSim::SetConsent(const std::vector<std::pair<ov::ConsentType, ov::ConsentStatus>>& consent) {
    eng::OrderedJson settings = eng::OrderedJson::object();
    // Keyed by consent type, so if a type is listed twice the later status replaces the earlier
    // one.
    for (auto& [type, status] : consent) settings[ov::consentTypeName(type)] = ov::consentStatusName(status);
    deps_.recorder->record(kAnalytics, "SetConsent", {{"consent", settings}});
}

void FirebaseAnalyticsSim::LogEvent(const std::string& name) {
    // Writes an empty array so the record has the same shape as that of the overload with
    // parameters.
    deps_.recorder->record(kAnalytics, "LogEvent", {{"name", name}, {"parameters", eng::OrderedJson::array()}});
}

void FirebaseAnalyticsSim::LogEvent(const std::string& name, const std::vector<ov::FirebaseParameter>& parameters) {
    deps_.recorder->record(kAnalytics, "LogEvent",
                           {{"name", name}, {"parameters", firebaseParametersJson(parameters)}});
}

}  // namespace services
