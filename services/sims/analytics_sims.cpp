/*
 * Turns each analytics call into a structured record, with enum values written as names and JSON
 * texts parsed where possible. AppMetrica's methods stop at the record. Adjust's InitSdk can also
 * schedule an attribution for the caller's delegate, and GameAnalytics' Initialize can schedule
 * the moment from which remote values are served. Both delayed steps go through whenOnline. API
 * keys, app tokens and tracker tokens found in attributions are passed through redacted before
 * they are written.
 */
#include "services/sims/analytics_sims.h"

#include "engine/data/json_limits.h"
#include "monetization/sdk/boxed.h"

namespace services {
namespace {
const char* environmentName(ov::AdjustEnvironment e) {
    return e == ov::AdjustEnvironment::Production ? "Production" : "Sandbox";
}

// The enum counts from 1, hence the shift: 1 gives "Verbose" and 7 gives "Suppress", while 0 or 8
// falls outside the table and gives "?".
const char* logLevelName(ov::AdjustLogLevel l) {
    static constexpr const char* names[] = {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"};
    int i = static_cast<int>(l) - 1;
    return i >= 0 && i < 7 ? names[i] : "?";
}

// The enum's value is the index, so the table must keep the enum's order and hold a name for each
// value; a new enumerator needs its name added here.
const char* adTypeName(ov::AppMetricaAdType t) {
    static constexpr const char* names[] = {"Native", "Banner", "Rewarded", "Interstitial", "Mrec", "Other"};
    return names[static_cast<int>(t)];
}

// Indexed directly by the enum's value, like adTypeName, so the same rule on order and
// completeness holds.
const char* progressionName(ov::GAProgressionStatus s) {
    static constexpr const char* names[] = {"Undefined", "Start", "Complete", "Fail"};
    return names[static_cast<int>(s)];
}

/// A JSON text as it arrived: parsed when it is JSON, else kept as text and marked.
eng::OrderedJson parsedOrText(const std::string& json) {
    std::string problem;
    eng::OrderedJson parsed = eng::parseJsonLimited<eng::OrderedJson>(json, problem);
    // A discarded result means the text didn't parse. The text {bad is then recorded as an object
    // whose "invalidJson" field holds {bad, so the malformed input stays visible in the record.
    if (!parsed.is_discarded()) return parsed;
    return {{"invalidJson", json}};
}

/// An attribution as it may be written down: its tracker token is a credential.
eng::OrderedJson withoutToken(eng::OrderedJson attribution) {
    if (!attribution.is_object()) return attribution;
    // A token that isn't a string is turned into its JSON text first, since redacted is given
    // text: the number 42 is passed as "42". An attribution without this key comes back unchanged.
    if (auto token = attribution.find("trackerToken"); token != attribution.end())
        *token = redacted(token->is_string() ? token->get<std::string>() : token->dump());
    return attribution;
}

}  // namespace

void AppMetricaSim::Activate(const ov::AppMetricaConfig& c) {
    deps_.recorder->record("AppMetrica", "Activate",
                           {{"apiKey", redacted(c.ApiKey)},
                            {"sessionsAutoTracking", c.SessionsAutoTracking},
                            {"nativeCrashReporting", c.NativeCrashReporting},
                            {"crashReporting", c.CrashReporting},
                            {"sessionTimeout", c.SessionTimeout},
                            {"logs", c.Logs},
                            {"firstActivationAsUpdate", c.FirstActivationAsUpdate}});
}

void AppMetricaSim::ReportEvent(const std::string& name) {
    deps_.recorder->record("AppMetrica", "ReportEvent", {{"name", name}});
}

void AppMetricaSim::ReportEvent(const std::string& name, const std::string& json) {
    deps_.recorder->record("AppMetrica", "ReportEvent", {{"name", name}, {"parameters", parsedOrText(json)}});
}

void AppMetricaSim::ReportAdRevenue(const ov::AppMetricaAdRevenue& r) {
    // Starts as an object so that an empty payload is recorded as {} and not as null.
    eng::OrderedJson payload = eng::OrderedJson::object();
    for (auto& [k, v] : r.Payload) payload[k] = v;
    deps_.recorder->record("AppMetrica", "ReportAdRevenue",
                           {{"revenue", r.Revenue},
                            {"currency", r.Currency},
                            {"adNetwork", r.AdNetwork},
                            {"adUnitId", r.AdUnitId},
                            {"adPlacementName", r.AdPlacementName},
                            {"adType", adTypeName(r.AdType)},
                            {"payload", payload}});
}

void AppMetricaSim::ReportExternalAttribution(const std::string& source, const std::string& json) {
    deps_.recorder->record("AppMetrica", "ReportExternalAttribution",
                           {{"source", source}, {"attribution", withoutToken(parsedOrText(json))}});
}

void AppMetricaSim::ReportUnhandledException(const std::string& text) {
    deps_.recorder->record("AppMetrica", "ReportUnhandledException", {{"text", text}});
}

void AdjustSim::InitSdk(const ov::AdjustConfig& c) {
    deps_.recorder->record("Adjust", "InitSdk",
                           {{"appToken", redacted(c.AppToken)},
                            {"environment", environmentName(c.Environment)},
                            {"logLevel", logLevelName(c.LogLevel)}});
    // With no configured attribution or no delegate there is nothing to deliver, so nothing is
    // scheduled and no "Attribution" record appears.
    if (!attribution_ || !c.AttributionChangedDelegate) return;
    deps_.whenOnline(latency_, [this, onChanged = c.AttributionChangedDelegate] {
        // withoutToken takes its argument by value, so it redacts a copy. The delegate on the next
        // line still gets the whole attribution, tracker token included, as JSON text.
        deps_.recorder->record("Adjust", "Attribution", withoutToken(*attribution_));
        onChanged(attribution_->dump());
    });
}

void AdjustSim::TrackAdRevenue(const ov::AdjustAdRevenue& r) {
    deps_.recorder->record("Adjust", "TrackAdRevenue",
                           {{"source", r.Source},
                            {"revenue", r.Revenue},
                            {"currency", r.Currency},
                            {"network", r.AdRevenueNetwork},
                            {"unit", r.AdRevenueUnit},
                            {"placement", r.AdRevenuePlacement}});
}

void AdjustSim::TrackThirdPartySharing(const ov::AdjustThirdPartySharing& sharing) {
    eng::OrderedJson options = eng::OrderedJson::array();
    // Each option becomes its own object in an array, so several keys for one partner stay
    // separate and in the order they were added.
    for (auto& [partner, key, value] : sharing.GranularOptions)
        options.push_back({{"partner", partner}, {"key", key}, {"value", value}});
    // An unset IsEnabled is recorded as null, which keeps "no choice given" apart from an explicit
    // false.
    deps_.recorder->record(
        "Adjust", "TrackThirdPartySharing",
        {{"enabled", sharing.IsEnabled ? eng::OrderedJson(*sharing.IsEnabled) : eng::OrderedJson(nullptr)},
         {"granularOptions", options}});
}

void GameAnalyticsSim::SubscribeMaxImpressions() { deps_.recorder->record("GameAnalytics", "SubscribeMaxImpressions"); }

void GameAnalyticsSim::Initialize() {
    deps_.recorder->record("GameAnalytics", "Initialize");
    // exchange sets the flag and returns its old value in one step, so of several calls, even
    // concurrent ones, just the first can schedule readiness. Later calls are still recorded.
    // Without a readyAfter_ value the configs never become ready.
    if (initialized_.exchange(true) || !readyAfter_) return;
    deps_.whenOnline(*readyAfter_, [this] {
        // Set before the record is written, so whoever reacts to "RemoteConfigsReady" already
        // finds the values available.
        ready_ = true;
        deps_.recorder->record("GameAnalytics", "RemoteConfigsReady");
    });
}

void GameAnalyticsSim::NewProgressionEvent(ov::GAProgressionStatus status, const std::string& progression01) {
    deps_.recorder->record("GameAnalytics", "NewProgressionEvent",
                           {{"status", progressionName(status)}, {"progression01", progression01}});
}

void GameAnalyticsSim::NewDesignEvent(const std::string& eventId) {
    deps_.recorder->record("GameAnalytics", "NewDesignEvent", {{"eventId", eventId}});
}

void GameAnalyticsSim::NewDesignEvent(const std::string& eventId, float value) {
    deps_.recorder->record("GameAnalytics", "NewDesignEvent", {{"eventId", eventId}, {"value", ov::widenFloat(value)}});
}

// Until ready_ is set, even a configured key gives the default. Afterwards the default is returned
// just for keys missing from values_; a key configured with an empty string gives that empty
// string.
std::string GameAnalyticsSim::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) {
    if (!ready_) return defaultValue;
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace services
